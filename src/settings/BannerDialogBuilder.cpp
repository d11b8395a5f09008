#include "settings/BannerDialogBuilder.h"

#include "core/ui/DialogParts.h"
#include "core/ui/ScenePrefabs.h"
#include "platform/Engine.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "settings/BannerDialog.h"
#include "settings/BlokadaZaBannerController.h"

namespace tinta {

namespace {

constexpr int DownloadSlot = 153;  // "Download"
constexpr float BannerY = -4.1f;
constexpr Vec2 BannerSize{5.4f, 1.5f};

}  // namespace

GameObject& BuildBannerDialog(SceneContext& context) {
    Engine& engine = context.engine;
    // A strip at the foot of the screen: no shade, the screen above stays usable.
    GameObject& banner = engine.Scenes().CreateObject("BannerDialog");
    banner.SetActive(false);
    MakeDialogCard(engine, &banner, "BannerCard", Hud(0, BannerY), BannerSize, layers::Dialog);
    MakeSprite(engine, &banner, "BannerLogo", "UI/logo", Hud(-1.95f, BannerY), {1.1f, 1.1f},
               layers::DialogButtons);
    BindTextSlot(
        context.xml, DownloadSlot,
        MakeDialogPill(engine, &banner, "DownloadButtonBanner", "UI/icon_next", HudFront(0.55f, BannerY),
                       {3.2f, 0.85f}, {0.72f, 1.0f, 0.62f, 1}, layers::DialogButtons)
            .label);
    auto& component = banner.AddComponent<BannerDialog>();
    component.HudCamera = context.hudCamera;
    component.dialogCon = context.dialogsControl;
    component.screenControl = context.screensControl;

    // What the host may lay behind its own banner so touches there do not reach the screen.
    GameObject& controller = engine.Scenes().CreateObject("BlokadaZaBanner");
    GameObject& blokada = MakeRect(engine, &controller, "blokada", {1.0f, 0.97f, 0.9f, 1}, Hud(0, BannerY),
                                   {HudHalfHeight * 4, BannerSize.y}, layers::DialogShade);
    blokada.AddComponent<BoxCollider>(Vec3{0, 0, -0.5f}, Vec3{HudHalfHeight * 4, BannerSize.y, 0.01f});
    blokada.SetActive(false);
    controller.AddComponent<BlokadaZaBannerController>().blokada = &blokada;
    return banner;
}

}  // namespace tinta
