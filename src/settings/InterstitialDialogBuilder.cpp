#include "settings/InterstitialDialogBuilder.h"

#include "core/ui/DialogParts.h"
#include "core/ui/ScenePrefabs.h"
#include "platform/scene/GameObject.h"
#include "settings/InterstitialDialog.h"

namespace tinta {

namespace {

constexpr int TitleSlot = 212;     // "Try our other app!"
constexpr int TextSlot = 213;      // "More pictures to colour are waiting for you."
constexpr int DownloadSlot = 152;  // "Download"
constexpr Vec2 CardSize{4.8f, 6.6f};
constexpr Vec2 ArtSize{4.0f, 2.6f};
// Sky, mint and sun: the three looks of the offer.
constexpr Color Backgrounds[3] = {{0.75f, 0.88f, 1.0f, 1}, {0.78f, 0.95f, 0.86f, 1}, {1.0f, 0.93f, 0.7f, 1}};

}  // namespace

GameObject& BuildInterstitialDialog(SceneContext& context) {
    Engine& engine = context.engine;
    GameObject& dialog = MakeCardDialogRoot(engine, "InterstitialDialog", CardSize);
    auto& component = dialog.AddComponent<InterstitialDialog>();
    for (int i = 0; i < 3; ++i) {
        GameObject& background = MakeRect(engine, &dialog, "Pozadina" + std::to_string(i), Backgrounds[i],
                                          Hud(0, 0.75f), ArtSize, layers::Dialog, 1);
        background.SetActive(false);
        component.pozadine[i] = &background;
    }
    MakeSprite(engine, &dialog, "PromoLogo", "UI/logo", Hud(0, 0.75f), {2.2f, 2.2f}, layers::Dialog, 2);
    BindTextSlot(
        context.xml, TitleSlot,
        MakeDialogLabel(engine, &dialog, "PromoTitle", Hud(0, 2.55f), 0.38f, 3.3f, layers::DialogButtons));
    BindTextSlot(
        context.xml, TextSlot,
        MakeDialogLabel(engine, &dialog, "PromoText", Hud(0, -1.25f), 0.3f, 3.9f, layers::DialogButtons));
    MakeDialogCloseButton(engine, &dialog, "closeInterstitial", CardSize);
    BindTextSlot(context.xml, DownloadSlot,
                 MakeDialogPill(engine, &dialog, "DownloadButton", "UI/icon_next", HudFront(0, -2.45f),
                                {3.2f, 0.85f}, {0.72f, 1.0f, 0.62f, 1}, layers::DialogButtons)
                     .label);
    component.HudCamera = context.hudCamera;
    component.dialogCon = context.dialogsControl;
    component.screenControl = context.screensControl;
    return dialog;
}

}  // namespace tinta
