#include "gallery/ContinueProgressDialogBuilder.h"

#include "core/ScreensControl.h"
#include "core/ui/ScenePrefabs.h"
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

GameObject& BuildContinueProgressDialog(SceneContext& context) {
    Engine& engine = context.engine;
    GameObject& dialog = MakeDialogRoot(engine, "ContinueProgressDialog", {4.9f, 4.3f});
    auto& component = dialog.AddComponent<ContinueProgressDialog>();
    component.HudCamera = context.hudCamera;
    component.dialogCon = context.dialogsControl;
    component.screenControl = context.screensControl;
    if (context.screensControl)
        if (GameObject* library = context.screensControl->screens[screens::Library])
            component.libraryScreen = library->GetComponent<LibraryScreen>();

    MakeRoundButton(engine, &dialog, "CloseButtonProgressDialog", "UI/icon_close", HudFront(2.05f, 1.75f),
                    0.85f, layers::DialogButtons);
    TextMesh& question = MakeLabel(engine, &dialog, "Question", HudFront(0, 0.75f), 0.25f, Plum,
                                   layers::DialogButtons, 0, QuestionSlot);
    question.wrapWidth = 3.9f;
    question.lineSpacing = 1.1f;
    MakePillButton(engine, &dialog, "ContinueProgressButton", HudFront(0, -0.55f), {3.6f, 0.8f},
                   {110, 211, 168, 255}, layers::DialogButtons, ContinueSlot);
    MakePillButton(engine, &dialog, "StartOverButton", HudFront(0, -1.5f), {3.6f, 0.8f}, {255, 209, 102, 255},
                   layers::DialogButtons, StartOverSlot);
    return dialog;
}

}  // namespace tinta
