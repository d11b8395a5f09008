#include "gallery/LibraryScreenBuilder.h"

#include "core/DialogsControl.h"
#include "core/KonstanteZaMenjanje.h"
#include "core/ui/ButtonNames.h"
#include "core/ui/Label.h"
#include "core/ui/Pill.h"
#include "core/ui/ScenePrefabs.h"
#include "core/ui/TouchComponentWiring.h"
#include "gallery/GalleryNames.h"
#include "gallery/GalleryPrefabs.h"
#include "gallery/LibraryScreen.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ScrollView.h"

namespace tinta {

namespace {
// Text slots of the main scene's tables shown by this screen.
constexpr int TitleSlot = 34;            // "Library"
constexpr TabLabelSlots TabSlots{1, 2};  // "Library", "My works"
}  // namespace

GameObject& BuildLibraryScreen(SceneContext& context) {
    Engine& engine = context.engine;
    xmlParser* xml = FindTextTable(engine);
    GameObject& screen = MakeScreenRoot(engine, "LibraryScreen");
    // First on the screen, so it sees the list's glide before the list reacts to a new press.
    auto& library = AddTouchComponent<LibraryScreen>(screen, context);
    library.xml = xml;
    library.canvasUnit = CanvasUnit;

    MakeScreenBackground(engine, screen, {0.9f, 0.95f, 1.0f, 1});
    const GalleryList list = MakeGalleryList(engine, screen, context.hudCamera, "LibraryScroll");
    library.sliderHolder = list.content;
    library.rectScroll = list.scroll;
    // The scene's content height matches the one SliderSize sets, so a restored offset fits at once.
    list.scroll->contentHeight =
        LibraryScreen::CanvasUnitsPerPicture * (KonstanteZaMenjanje::brojSlika + 1) * CanvasUnit;
    if (context.dialogsControl) context.dialogsControl->rectScrol[0] = list.scroll;

    const GalleryArt art = MakeGalleryArt();
    for (int n = 0; n < KonstanteZaMenjanje::brojSlika; ++n)
        library.boxElement.push_back(
            &MakePictureBox(engine, *list.content, gallerynames::PictureBox + std::to_string(n), art));
    for (int i = 0; i < 3; ++i) {
        library.nativeAdInstallBox[i] = &list.content->CreateChild("NativeAdInstallBox" + std::to_string(i));
        library.nativeAdContentBox[i] = &list.content->CreateChild("NativeAdContentBox" + std::to_string(i));
    }

    MakeHeaderBand(engine, screen, TitleSlot);
    library.settingsButton = &MakeRoundButton(engine, &screen,
                                              {.name = buttons::Settings,
                                               .icon = "UI/icon_settings",
                                               .position = Hud(-2.2f, 4.22f),
                                               .diameter = 0.95f,
                                               .layer = layers::Buttons});
    // The bare mark, not the tiled app icon: opposite the round settings button a tile reads as a
    // second button, and the mark has nothing to do.
    MakeSprite(engine, &screen,
               {.name = "Logo",
                .texture = "UI/logo_mark",
                .position = Hud(2.2f, 4.22f),
                .size = {1.15f, 1.15f},
                .layer = layers::Buttons});
    library.buttons = MakeGalleryTabBar(engine, screen, TabSlots);
    KeepCorners(library, MakeCorners(engine, screen, GalleryCorners));
    return screen;
}

}  // namespace tinta
