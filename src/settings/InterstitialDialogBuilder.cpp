/*
 * Builds the full-screen offer: a card, three backgrounds in one place, and over them the logo,
 * two texts, a close button and a download pill. The backgrounds are handed to InterstitialDialog
 * by index, and its OnEnable shows one of them each time the dialog opens. Both buttons take their
 * names from constants of that component, which tests for them on a click.
 */
#include "settings/InterstitialDialogBuilder.h"

#include "core/ui/DialogParts.h"
#include "core/ui/Label.h"
#include "core/ui/ScenePrefabs.h"
#include "core/ui/TouchComponentWiring.h"
#include "platform/scene/GameObject.h"
#include "settings/InterstitialDialog.h"
#include "settings/OfferPrefabs.h"

namespace tinta {

namespace {

constexpr int TitleSlot = 212;     // "Try our other app!"
constexpr int TextSlot = 213;      // "More pictures to colour are waiting for you."
constexpr int DownloadSlot = 152;  // "Download"
constexpr Vec2 CardSize{4.8f, 6.6f};
// Centred at 0.75, the art spans -0.55 to 2.05, which puts it between the title at 2.55 and the
// text at -1.25.
constexpr Vec2 ArtSize{4.0f, 2.6f};
// Sky, mint and sun: the three looks of the offer.
constexpr Color Backgrounds[3] = {{0.75f, 0.88f, 1.0f, 1}, {0.78f, 0.95f, 0.86f, 1}, {1.0f, 0.93f, 0.7f, 1}};

}  // namespace

GameObject& BuildInterstitialDialog(SceneContext& context) {
    Engine& engine = context.engine;
    GameObject& dialog = MakeCardDialogRoot(engine, "InterstitialDialog", CardSize);
    // Added before the backgrounds, because the loop stores each of them in this component's
    // array.
    auto& component = AddTouchComponent<InterstitialDialog>(dialog, context);
    // The count must agree with the Backgrounds table, the pozadine array and the random range in
    // InterstitialDialog::OnEnable.
    for (int i = 0; i < 3; ++i) {
        GameObject& background = MakeRect(engine, &dialog,
                                          {.name = "Pozadina" + std::to_string(i),
                                           .tint = Backgrounds[i],
                                           .position = Hud(0, 0.75f),
                                           .size = ArtSize,
                                           .layer = layers::Dialog,
                                           .order = 1});
        // All three lie on the same spot, so they stay off until OnEnable picks one.
        background.SetActive(false);
        component.pozadine[i] = &background;
    }
    // Shares the backgrounds' layer and centre, so the order of 2 against their 1 is what keeps
    // the logo in front.
    MakeSprite(engine, &dialog,
               {.name = "PromoLogo",
                .texture = "UI/logo",
                .position = Hud(0, 0.75f),
                .size = {2.2f, 2.2f},
                .layer = layers::Dialog,
                .order = 2});
    MakeLabel(engine, &dialog,
              {.name = "PromoTitle",
               .position = Hud(0, 2.55f),
               .size = 0.38f,
               .layer = layers::DialogButtons,
               .wrapWidth = 3.3f,
               .xml = context.xml,
               .slot = TitleSlot});
    MakeLabel(engine, &dialog,
              {.name = "PromoText",
               .position = Hud(0, -1.25f),
               .size = 0.3f,
               .layer = layers::DialogButtons,
               .wrapWidth = 3.9f,
               .xml = context.xml,
               .slot = TextSlot});
    MakeDialogCloseButton(engine, &dialog, InterstitialDialog::CloseButtonName, CardSize);
    // The pill is 0.85 high, so it spans -2.875 to -2.025 and ends 0.425 above the card's lower
    // edge at -3.3.
    MakeDownloadPill(context, dialog, InterstitialDialog::DownloadButtonName, HudFront(0, -2.45f),
                     DownloadSlot);
    return dialog;
}

}  // namespace tinta
