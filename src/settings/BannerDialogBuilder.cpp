#include "settings/BannerDialogBuilder.h"

#include "platform/GameObject.h"
#include "scenes/ScenePrefabs.h"

namespace tinta {

GameObject& BuildBannerDialog(SceneContext& context) {
    GameObject& dialog = MakeDialogRoot(context.engine, "BannerDialog", {5.4f, 1.4f});
    MakeRoundButton(context.engine, &dialog, "DownloadButtonBanner", "UI/icon_next", HudFront(2.0f, 0), 0.9f,
                    layers::DialogButtons);
    return dialog;
}

}  // namespace tinta
