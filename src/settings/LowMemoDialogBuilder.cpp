#include "settings/LowMemoDialogBuilder.h"

#include "platform/GameObject.h"
#include "scenes/ScenePrefabs.h"
#include "settings/LowMemoDialog.h"

namespace tinta {

GameObject& BuildLowMemoDialog(SceneContext& context) {
    GameObject& dialog = MakeDialogRoot(context.engine, "LowMemoDialog", {4.6f, 3.6f});
    // FIXME: the text tables fill this slot with the low-memory notice once they drive the scene.
    MakeTextSlot(context.engine, &dialog, "LowMemoryText", HudFront(0, 0.5f), 0.28f, {0.24f, 0.17f, 0.37f, 1},
                 layers::DialogButtons);
    MakeRoundButton(context.engine, &dialog, "CloseButton", "UI/icon_close", HudFront(1.9f, 1.4f), 0.9f,
                    layers::DialogButtons);
    MakeRoundButton(context.engine, &dialog, "OkButton", "UI/icon_yes", HudFront(0, -1.0f), 0.9f,
                    layers::DialogButtons);
    auto& component = dialog.AddComponent<LowMemoDialog>();
    component.HudCamera = context.hudCamera;
    component.dialogCon = context.dialogsControl;
    component.screenControl = context.screensControl;
    return dialog;
}

}  // namespace tinta
