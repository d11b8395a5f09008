#include "gallery/ContinueProgressDialogBuilder.h"

#include "gallery/ContinueProgressDialog.h"
#include "gallery/GalleryPrefabs.h"
#include "gallery/LibraryScreen.h"
#include "localisation/TextIds.h"
#include "platform/GameObject.h"
#include "platform/TextMesh.h"
#include "scenes/ScenePrefabs.h"
#include "shell/ScreensControl.h"

namespace tinta {

namespace {
constexpr int Id(TextId id) {
    return static_cast<int>(id);
}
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
                                   layers::DialogButtons, 0, Id(TextId::ContinueQuestion));
    question.wrapWidth = 3.9f;
    question.lineSpacing = 1.1f;
    MakePillButton(engine, &dialog, "ContinueProgressButton", HudFront(0, -0.55f), {3.6f, 0.8f},
                   {110, 211, 168, 255}, layers::DialogButtons, Id(TextId::Continue));
    MakePillButton(engine, &dialog, "StartOverButton", HudFront(0, -1.5f), {3.6f, 0.8f}, {255, 209, 102, 255},
                   layers::DialogButtons, Id(TextId::StartOver));
    return dialog;
}

}  // namespace tinta
