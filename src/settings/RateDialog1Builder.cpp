#include "settings/RateDialog1Builder.h"

#include "platform/GameObject.h"
#include "scenes/ScenePrefabs.h"

namespace tinta {

GameObject& BuildRateDialog1(SceneContext& context) {
    GameObject& dialog = MakeDialogRoot(context.engine, "RateDialog1", {4.6f, 3.2f});
    MakeRoundButton(context.engine, &dialog, "CloseButton", "UI/icon_close", HudFront(1.9f, 1.2f), 0.9f,
                    layers::DialogButtons);
    return dialog;
}

}  // namespace tinta
