#include "gallery/MyWorksScreenBuilder.h"

#include "core/DialogsControl.h"
#include "core/ScreensControl.h"
#include "core/ui/ScenePrefabs.h"
#include "gallery/GalleryPrefabs.h"
#include "gallery/LibraryScreen.h"
#include "gallery/MyWorksScreen.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ScrollView.h"
#include "platform/text/TextMesh.h"
#include "timelapse/TimeLapsePlayerBuilder.h"

namespace tinta {

namespace {

// Text slots of the main scene's tables shown by this screen.
constexpr int TitleSlot = 33;              // "My works"
constexpr TabLabelSlots TabSlots{38, 39};  // "Library", "My works"
constexpr int NoWorksTitleSlot = 116;      // "No works yet"
constexpr int NoWorksHintSlot = 117;       // "Finish a picture and it will appear here."
constexpr int StartColouringSlot = 118;    // "Start colouring"

// The no-works text with the start-colouring button under it, shown while the gallery is empty.
GameObject& MakeNoWorks(Engine& engine, GameObject& screen) {
    GameObject& group = engine.Scenes().CreateObject("NoWorksText", &screen);
    group.SetWorldPosition(Hud(0, 0));
    MakeSprite(engine, &group, "Picture", "UI/icon_tab_my_works", Hud(0, 1.65f), {1.7f, 1.7f},
               layers::Content);
    MakeLabel(engine, &group, "Title", Hud(0, 0.35f), 0.4f, Plum, layers::Content, 0, NoWorksTitleSlot);
    TextMesh& hint = MakeLabel(engine, &group, "Hint", Hud(0, -0.45f), 0.24f, {0.36f, 0.3f, 0.48f, 1},
                               layers::Content, 0, NoWorksHintSlot);
    hint.wrapWidth = 4.4f;
    MakePillButton(engine, &group, "StartColoringButton", Hud(0, -1.65f), {3.6f, 0.85f}, {255, 138, 122, 255},
                   layers::Buttons, StartColouringSlot);
    return group;
}

}  // namespace

GameObject& BuildMyWorksScreen(SceneContext& context) {
    Engine& engine = context.engine;
    GameObject& screen = MakeScreenRoot(engine, "MyWorksScreen");
    // First on the screen, so it sees the list's glide before the list reacts to a new press.
    auto& works = screen.AddComponent<MyWorksScreen>();
    works.HudCamera = context.hudCamera;
    works.screenControl = context.screensControl;
    works.dialogCon = context.dialogsControl;
    works.boxArt = MakeGalleryArt();
    if (context.screensControl)
        if (GameObject* library = context.screensControl->screens[screens::Library])
            works.libraryScreen = library->GetComponent<LibraryScreen>();

    MakeScreenBackground(engine, screen, {1.0f, 0.95f, 0.97f, 1});
    const GalleryList list = MakeGalleryList(engine, screen, context.hudCamera, "MyWorksScroll");
    works.sliderHolder = list.content;
    works.rectScroll = list.scroll;
    if (context.dialogsControl) context.dialogsControl->rectScrol[1] = list.scroll;
    works.noWorksText = &MakeNoWorks(engine, screen);

    MakeHeaderBand(engine, screen, TitleSlot);
    works.settingsButton = &MakeRoundButton(engine, &screen, "SettingsButton", "UI/icon_settings",
                                            Hud(-2.2f, 4.22f), 0.95f, layers::Buttons);
    works.deleteButton = &MakeRoundButton(engine, &screen, "DeleteButton", "UI/icon_delete", Hud(2.2f, 4.22f),
                                          0.95f, layers::Buttons);
    works.finishDeletingButton = &MakeRoundButton(engine, &screen, "FinishDeletingButton", "UI/icon_done",
                                                  Hud(2.2f, 4.22f), 0.95f, layers::Buttons);
    works.finishDeletingButton->SetActive(false);
    works.buttons = MakeGalleryTabBar(engine, screen, TabSlots);
    const CornerDecorations corners = MakeGalleryCorners(engine, screen);
    works.coska_goreLevo = corners.goreLevo;
    works.coska_goreDesno = corners.goreDesno;
    works.coska_doleLevo = corners.doleLevo;
    works.coska_doleDesno = corners.doleDesno;
    works.timeLapse = &BuildTimeLapsePlayer(engine, screen);
    return screen;
}

}  // namespace tinta
