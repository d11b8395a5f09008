/*
 * Builds the start scene in code: two cameras, a Communication object, the sounds and a loading
 * screen that begins inactive. The helpers create objects in the engine's scenes and wire their
 * components together by address, so each part is made before the one that points to it. Nothing
 * is loaded or started by calls made here; that is left to the components.
 */
#include "scenes/FirstScene.h"

#include "core/Communication.h"
#include "core/Loader.h"
#include "core/SoundControl.h"
#include "core/text/xmlParserFirstScene.h"
#include "core/ui/HudCamera.h"
#include "core/ui/Label.h"
#include "core/ui/ScenePrefabs.h"
#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {

namespace {

constexpr Vec2 BarSize{4.4f, 0.44f};  // the bar art's 10:1 shape

// The sound player lives here, not in the main scene, so that reloads of the main scene never make
// a second one (with a second, restarted music loop).
void BuildSounds(Engine& engine) {
    GameObject& sounds = engine.Scenes().CreateObject(SoundControl::ObjectName);
    auto& control = sounds.AddComponent<SoundControl>();
    struct Clip {
        int number;
        const char* name;
        const char* file;
        bool loop;
    };
    const Clip table[] = {{clips::Click, "Click", "Sounds/click.wav", false},
                          {clips::Fill, "Fill", "Sounds/fill.wav", false},
                          {clips::Music, "Music", "Sounds/music.wav", true},
                          {clips::PictureOpening, "PictureOpening", "Sounds/picture_open.wav", false},
                          {clips::PenChosen, "PenChosen", "Sounds/pen_chosen.wav", false},
                          {clips::Celebration, "Celebration", "Sounds/celebration.wav", false}};
    // The list is indexed by clip number and sized by Celebration, which must therefore stay the
    // highest number in the table: a larger one would be written past the end. A number without a
    // row keeps its null entry.
    control.Sounds.assign(clips::Celebration + 1, nullptr);
    // Each clip gets a child object with an AudioSource of its own, and the list holds the address
    // of that component.
    for (const Clip& clip : table)
        control.Sounds[clip.number] =
            &sounds.CreateChild(clip.name).AddComponent<AudioSource>(clip.file, clip.loop);
}

GameObject& BuildLoader(Engine& engine, Communication& com) {
    GameObject& loaderObject = engine.Scenes().CreateObject("Loader");
    loaderObject.SetActive(false);  // StartGame shows it
    MakeSprite(engine, &loaderObject,
               {.name = "Logo",
                .texture = "UI/logo",
                .position = Hud(0, 1.2f),
                .size = {2.6f, 2.6f},
                .layer = layers::Content});
    // The fill and the frame below share one position and one size, so they must be moved or
    // resized together to stay lined up.
    GameObject& fill = MakeSprite(engine, &loaderObject,
                                  {.name = "loaderPreko",
                                   .texture = "UI/loading_fill",
                                   .position = Hud(0, -1.4f),
                                   .size = BarSize,
                                   .layer = layers::Content});
    auto* bar = fill.GetComponent<SpriteRenderer>();
    // The bar starts empty to agree with the "0 %" text set below; change one starting value only
    // with the other.
    bar->fillAmount = 0;
    MakeSprite(engine, &loaderObject,
               {.name = "LoaderFrame",
                .texture = "UI/loading_frame",
                .position = Hud(0, -1.4f),
                .size = BarSize,
                .layer = layers::Content,
                .order = 1});
    TextMesh& text =
        MakeLabel(engine, &loaderObject,
                  {.name = "percentageText", .position = Hud(0, -2.2f), .size = 0.4f, .order = 0});
    text.text = "0 %";
    // The subtitle label gets no text here; its address is handed to the component, which sits on
    // the loader object itself.
    loaderObject.AddComponent<xmlParserFirstScene>().Tekstovi = &MakeLabel(
        engine, &loaderObject, {.name = "Subtitle", .position = Hud(0, -0.4f), .size = 0.42f, .order = 0});

    // Added once the bar and the percentage label exist, as it needs the addresses of both.
    auto& loader = loaderObject.AddComponent<Loader>();
    loader.com = &com;
    loader.loaderPreko = bar;
    loader.percentageText = &text;
    return loaderObject;
}

}  // namespace

void BuildFirstScene(Engine& engine) {
    MakeBackdropCamera(engine, "BackgroundCamera", theme::Cream);
    MakeHudCamera(engine, "HudCamera");
    GameObject& bridge = engine.Scenes().CreateObject(Communication::ObjectName);
    auto& com = bridge.AddComponent<Communication>();
    BuildSounds(engine);
    // Communication and the loader refer to each other: com has to exist first because BuildLoader
    // stores its address in the Loader, and only then can com receive the finished loader object.
    com.loader = &BuildLoader(engine, com);
}

}  // namespace tinta
