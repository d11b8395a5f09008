#include "settings/QuitDialogBuilder.h"

#include "platform/GameObject.h"
#include "scenes/ScenePrefabs.h"

namespace tinta {

GameObject& BuildQuitDialog(SceneContext& context) {
    GameObject& dialog = MakeDialogRoot(context.engine, "QuitDialog", {4.6f, 3.2f});
    MakeRoundButton(context.engine, &dialog, "CloseButtonExit", "UI/icon_close", HudFront(1.9f, 1.2f), 0.9f,
                    layers::DialogButtons);
    MakeRoundButton(context.engine, &dialog, "YesButtonExit", "UI/icon_yes", HudFront(-0.9f, -0.8f), 0.9f,
                    layers::DialogButtons);
    MakeRoundButton(context.engine, &dialog, "NoButtonExit", "UI/icon_no", HudFront(0.9f, -0.8f), 0.9f,
                    layers::DialogButtons);
    return dialog;
}

}  // namespace tinta
