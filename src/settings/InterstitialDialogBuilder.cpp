#include "settings/InterstitialDialogBuilder.h"

#include "platform/GameObject.h"
#include "scenes/ScenePrefabs.h"

namespace tinta {

GameObject& BuildInterstitialDialog(SceneContext& context) {
    GameObject& dialog = MakeDialogRoot(context.engine, "InterstitialDialog", {4.8f, 6.4f});
    MakeRoundButton(context.engine, &dialog, "closeInterstitial", "UI/icon_close", HudFront(2.0f, 2.8f), 0.9f,
                    layers::DialogButtons);
    MakeRoundButton(context.engine, &dialog, "DownloadButton", "UI/icon_next", HudFront(0, -2.3f), 0.9f,
                    layers::DialogButtons);
    return dialog;
}

}  // namespace tinta
