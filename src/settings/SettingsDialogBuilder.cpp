#include "settings/SettingsDialogBuilder.h"

#include "platform/GameObject.h"
#include "scenes/ScenePrefabs.h"

namespace tinta {

GameObject& BuildSettingsDialog(SceneContext& context) {
    GameObject& dialog = MakeDialogRoot(context.engine, "SettingsDialog", {4.8f, 6.4f});
    MakeRoundButton(context.engine, &dialog, "CloseButton", "UI/icon_close", HudFront(2.0f, 2.8f), 0.9f,
                    layers::DialogButtons);
    return dialog;
}

}  // namespace tinta
