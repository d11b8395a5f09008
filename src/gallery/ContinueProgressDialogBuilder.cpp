/*
 * Builds the dialog's panel with a close button, the question and two answer pills, and links its
 * component to the library screen. The component recognises the buttons by name, so the names
 * given here must go on containing the words it tests for. The link is looked up once, while
 * building, which makes the order of building matter.
 */
#include "gallery/ContinueProgressDialogBuilder.h"

#include "core/ScreensControl.h"
#include "core/ui/Label.h"
#include "core/ui/Pill.h"
#include "core/ui/ScenePrefabs.h"
#include "core/ui/TouchComponentWiring.h"
#include "gallery/ContinueProgressDialog.h"
#include "gallery/GalleryPrefabs.h"
#include "gallery/LibraryScreen.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {

namespace {
// Text slots of the main scene's tables shown by this dialog.
constexpr int QuestionSlot = 42;    // "You have already started this picture. Continue …?"
constexpr int ContinueSlot = 50;    // "Continue"
constexpr int StartOverSlot = 124;  // "Start over"
}  // namespace

// The text table may be null and is then passed on to the labels as null.
GameObject& BuildContinueProgressDialog(SceneContext& context) {
    Engine& engine = context.engine;
    xmlParser* xml = FindTextTable(engine);
    GameObject& dialog = MakeDialogRoot(engine, "ContinueProgressDialog", {4.9f, 4.3f});
    auto& component = AddTouchComponent<ContinueProgressDialog>(dialog, context);
    // The library screen must already stand in the screens table. Otherwise libraryScreen stays
    // null, and both answers only close the dialog.
    if (context.screensControl)
        if (GameObject* library = context.screensControl->screens[screens::Library])
            component.libraryScreen = library->GetComponent<LibraryScreen>();

    MakeRoundButton(engine, &dialog,
                    {.name = ContinueProgressDialog::CloseButtonName,
                     .icon = "UI/icon_close",
                     .position = HudFront(2.05f, 1.75f),
                     .diameter = 0.85f,
                     .layer = layers::DialogButtons});
    TextMesh& question = MakeLabel(engine, &dialog,
                                   {.name = "Question",
                                    .position = HudFront(0, 0.75f),
                                    .size = 0.25f,
                                    .layer = layers::DialogButtons,
                                    .order = 0,
                                    .box = {4.1f, 1.6f},  // above the answers
                                    .xml = xml,
                                    .slot = QuestionSlot});
    // Wraps 0.2 short of the box's width of 4.1.
    question.wrapWidth = 3.9f;
    question.lineSpacing = 1.1f;
    // The name has to contain "ContinueProgress", the text the component looks for.
    MakePill(engine, &dialog,
             {.name = "ContinueProgressButton",
              .position = HudFront(0, -0.55f),
              .size = {3.6f, 0.8f},
              .style = PillStyle::Gallery,
              .fill = theme::Green,
              .layer = layers::DialogButtons,
              .xml = xml,
              .slot = ContinueSlot});
    // Sits 0.95 below the first answer; with pills 0.8 high that leaves a gap of 0.15. Its name
    // has to contain "StartOver".
    MakePill(engine, &dialog,
             {.name = "StartOverButton",
              .position = HudFront(0, -1.5f),
              .size = {3.6f, 0.8f},
              .style = PillStyle::Gallery,
              .fill = theme::Sun,
              .layer = layers::DialogButtons,
              .xml = xml,
              .slot = StartOverSlot});
    return dialog;
}

}  // namespace tinta
