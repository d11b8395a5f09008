#include "gallery/ContinueProgressDialogBuilder.h"

#include "platform/GameObject.h"
#include "scenes/ScenePrefabs.h"

namespace tinta {

GameObject& BuildContinueProgressDialog(SceneContext& context) {
    GameObject& dialog = MakeDialogRoot(context.engine, "ContinueProgressDialog", {4.6f, 3.6f});
    MakeRoundButton(context.engine, &dialog, "CloseButton", "UI/icon_close", HudFront(1.9f, 1.4f), 0.9f,
                    layers::DialogButtons);
    MakeRoundButton(context.engine, &dialog, "ContinueButton", "UI/icon_yes", HudFront(-0.9f, -0.9f), 0.9f,
                    layers::DialogButtons);
    MakeRoundButton(context.engine, &dialog, "StartOverButton", "UI/icon_reset", HudFront(0.9f, -0.9f), 0.9f,
                    layers::DialogButtons);
    return dialog;
}

}  // namespace tinta
