/*
 * Builds the My works screen and fills the slots of its MyWorksScreen component. The component is
 * added first, then each part is made and its pointer stored: the scrolling list, the no-works
 * group, the header buttons, the tab bar, the corners and the time-lapse player. No work boxes are
 * made here; the component adds them to the list's content when it starts, using the art stored in
 * it.
 */
#include "gallery/MyWorksScreenBuilder.h"

#include "core/DialogsControl.h"
#include "core/ScreensControl.h"
#include "core/ui/ButtonNames.h"
#include "core/ui/Label.h"
#include "core/ui/Pill.h"
#include "core/ui/ScenePrefabs.h"
#include "core/ui/TouchComponentWiring.h"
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
    // One table lookup serves the title, the hint and the button label.
    xmlParser* xml = FindTextTable(engine);
    // Grouped under one object so that MyWorksScreen can show or hide the picture, texts and
    // button with a single SetActive.
    GameObject& group = engine.Scenes().CreateObject("NoWorksText", &screen);
    group.SetWorldPosition(Hud(0, 0));
    MakeSprite(engine, &group,
               {.name = "Picture",
                .texture = "UI/icon_tab_my_works",
                .position = Hud(0, 1.65f),
                .size = {1.7f, 1.7f},
                .layer = layers::Content});
    // The picture's lower edge is at 1.65 - 0.85 = 0.8, and this box, 0.7 high and centred at
    // 0.35, reaches up to 0.7.
    MakeLabel(engine, &group,
              {.name = "Title",
               .position = Hud(0, 0.35f),
               .size = 0.4f,
               .layer = layers::Content,
               .order = 0,
               .box = {4.6f, 0.7f},  // between the picture and the hint
               .xml = xml,
               .slot = NoWorksTitleSlot});
    TextMesh& hint = MakeLabel(engine, &group,
                               {.name = "Hint",
                                .position = Hud(0, -0.45f),
                                .size = 0.24f,
                                .color = {0.36f, 0.3f, 0.48f, 1},
                                .layer = layers::Content,
                                .order = 0,
                                .box = {4.6f, 1.0f},  // between the title and the button
                                .xml = xml,
                                .slot = NoWorksHintSlot});
    // Set on the returned TextMesh, and slightly narrower than the 4.6 box so that wrapped lines
    // stay inside it.
    hint.wrapWidth = 4.4f;
    // The name must be the one MyWorksScreen registers, as the tap is matched by it exactly.
    MakePill(engine, &group,
             {.name = MyWorksScreen::StartColoringButtonName,
              .position = Hud(0, -1.65f),
              .size = {3.6f, 0.85f},
              .style = PillStyle::Gallery,
              .fill = theme::Coral,
              .layer = layers::Buttons,
              .xml = xml,
              .slot = StartColouringSlot});
    return group;
}

}  // namespace

GameObject& BuildMyWorksScreen(SceneContext& context) {
    Engine& engine = context.engine;
    GameObject& screen = MakeScreenRoot(engine, "MyWorksScreen");
    // First on the screen, so it sees the list's glide before the list reacts to a new press.
    auto& works = AddTouchComponent<MyWorksScreen>(screen, context);
    // Must be set before the component's Start, which makes the work boxes from it.
    works.boxArt = MakeGalleryArt();
    // The library screen has to be in the screens array already; otherwise libraryScreen stays
    // null and the start-colouring button does nothing.
    if (context.screensControl)
        if (GameObject* library = context.screensControl->screens[screens::Library])
            works.libraryScreen = library->GetComponent<LibraryScreen>();

    MakeScreenBackground(engine, screen, {1.0f, 0.95f, 0.97f, 1});
    const GalleryList list = MakeGalleryList(engine, screen, context.hudCamera, "MyWorksScroll");
    // The boxes become children of this object, and MyWorksScreen goes through all its children by
    // index, so nothing else should be put in it.
    works.sliderHolder = list.content;
    works.rectScroll = list.scroll;
    // Slot 1 is this screen's own number, so the dialogs control holds this list under it.
    if (context.dialogsControl) context.dialogsControl->rectScrol[1] = list.scroll;
    works.noWorksText = &MakeNoWorks(engine, screen);

    MakeHeaderBand(engine, screen, TitleSlot);
    // A starting position only: FitCorners places this button and the two on the right again to
    // suit the camera's view.
    works.settingsButton = &MakeRoundButton(engine, &screen,
                                            {.name = buttons::Settings,
                                             .icon = "UI/icon_settings",
                                             .position = Hud(-2.2f, 4.22f),
                                             .diameter = 0.95f,
                                             .layer = layers::Buttons});
    works.deleteButton = &MakeRoundButton(engine, &screen,
                                          {.name = MyWorksScreen::DeleteButtonName,
                                           .icon = "UI/icon_delete",
                                           .position = Hud(2.2f, 4.22f),
                                           .diameter = 0.95f,
                                           .layer = layers::Buttons});
    // Same place and size as the delete button, which it replaces while delete mode is on; hence
    // it starts hidden.
    works.finishDeletingButton = &MakeRoundButton(engine, &screen,
                                                  {.name = MyWorksScreen::FinishDeletingButtonName,
                                                   .icon = "UI/icon_done",
                                                   .position = Hud(2.2f, 4.22f),
                                                   .diameter = 0.95f,
                                                   .layer = layers::Buttons});
    works.finishDeletingButton->SetActive(false);
    // The tabs must come in the order library, My works, inspiration, because SetActiveButton
    // picks them by index and this screen lights index 1.
    works.buttons = MakeGalleryTabBar(engine, screen, TabSlots);
    KeepCorners(works, MakeCorners(engine, screen, GalleryCorners));
    // Without this pointer, the time-lapse buttons on the works would ignore taps.
    works.timeLapse = &BuildTimeLapsePlayer(engine, screen);
    return screen;
}

}  // namespace tinta
