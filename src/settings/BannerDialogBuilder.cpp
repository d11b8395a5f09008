/*
 * Builds two separate things at the foot of the screen. The banner, with its card, logo and
 * download pill, is returned for its dialog slot. The cream blocking strip hangs under an object
 * of its own and is reached through BlokadaZaBannerController. Banner and strip both start
 * switched off.
 */
#include "settings/BannerDialogBuilder.h"

#include "core/ui/DialogParts.h"
#include "core/ui/ScenePrefabs.h"
#include "core/ui/TouchComponentWiring.h"
#include "platform/Engine.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "settings/BannerDialog.h"
#include "settings/BlokadaZaBannerController.h"
#include "settings/OfferPrefabs.h"

namespace tinta {

namespace {

constexpr int DownloadSlot = 153;  // "Download"
// With the height of 1.5 below, the strip spans -4.85 to -3.35.
constexpr float BannerY = -4.1f;
constexpr Vec2 BannerSize{5.4f, 1.5f};

}  // namespace

GameObject& BuildBannerDialog(SceneContext& context) {
    Engine& engine = context.engine;
    // A strip at the foot of the screen: no shade, the screen above stays usable.
    GameObject& banner = engine.Scenes().CreateObject("BannerDialog");
    // Switched off before a child or component is added, so the banner is not live while it is
    // being built.
    banner.SetActive(false);
    MakeDialogCard(engine, &banner, "BannerCard", Hud(0, BannerY), BannerSize, layers::Dialog);
    MakeSprite(engine, &banner,
               {.name = "BannerLogo",
                .texture = "UI/logo",
                .position = Hud(-1.95f, BannerY),
                .size = {1.1f, 1.1f},
                .layer = layers::DialogButtons});
    MakeDownloadPill(context, banner, BannerDialog::DownloadButtonName, HudFront(0.55f, BannerY),
                     DownloadSlot);
    AddTouchComponent<BannerDialog>(banner, context);

    // What the host may lay behind its own banner so touches there do not reach the screen.
    GameObject& controller = engine.Scenes().CreateObject("BlokadaZaBanner");
    // The view is twice HudHalfHeight high, so a width of four times HudHalfHeight covers screens
    // up to twice as wide as they are high.
    GameObject& blokada = MakeRect(engine, &controller,
                                   {.name = "blokada",
                                    .tint = theme::Cream,
                                    .position = Hud(0, BannerY),
                                    .size = {HudHalfHeight * 4, BannerSize.y},
                                    .layer = layers::DialogShade});
    blokada.AddComponent<BoxCollider>(Vec3{0, 0, -0.5f}, Vec3{HudHalfHeight * 4, BannerSize.y, 0.01f});
    blokada.SetActive(false);
    // The controller sits on the parent, so hiding the strip leaves the controller's own object
    // active and able to show it again.
    controller.AddComponent<BlokadaZaBannerController>().blokada = &blokada;
    return banner;
}

}  // namespace tinta
