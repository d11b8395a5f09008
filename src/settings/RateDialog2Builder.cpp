#include "settings/RateDialog2Builder.h"

#include "platform/GameObject.h"
#include "scenes/ScenePrefabs.h"

namespace tinta {

GameObject& BuildRateDialog2(SceneContext& context) {
    GameObject& dialog = MakeDialogRoot(context.engine, "RateDialog2", {4.6f, 3.2f});
    MakeRoundButton(context.engine, &dialog, "YesButton", "UI/icon_yes", HudFront(-0.9f, -0.8f), 0.9f,
                    layers::DialogButtons);
    MakeRoundButton(context.engine, &dialog, "NoButton", "UI/icon_no", HudFront(0.9f, -0.8f), 0.9f,
                    layers::DialogButtons);
    return dialog;
}

}  // namespace tinta
