/*
 * Assembles the about screen and hands its component the objects it works with. The component is
 * added right after the screen root, so that the later steps can fill its slots: the text table,
 * the back button, the two texts and the corners. Down the screen come the header band, the text
 * card, the credits line and five pills, whose names are the constants the component tests.
 * Positions are fixed numbers, so moving one piece means checking the room left to its neighbours.
 */
#include "gallery/AboutAppScreenBuilder.h"

#include "core/ui/ButtonNames.h"
#include "core/ui/Label.h"
#include "core/ui/PanelArt.h"
#include "core/ui/Pill.h"
#include "core/ui/ScenePrefabs.h"
#include "core/ui/TouchComponentWiring.h"
#include "gallery/AboutAppScreen.h"
#include "gallery/GalleryPrefabs.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {

namespace {

// The visible card in HUD units: 3.25 − (−0.1) = 3.35 high, centred at y = 1.575. The about text
// is placed from the same constants and so moves with the card.
constexpr float CardTop = 3.25f;
constexpr float CardBottom = -0.1f;
constexpr float CardWidth = 5.1f;
constexpr float PixelsPerUnit = 96;

// Text slots of the main scene's tables shown by this screen.
constexpr int TitleSlot = 188;         // "About"
constexpr int AboutTextSlot = 189;     // the about text
constexpr int RateSlot = 190;          // "Rate this app"
constexpr int WebsiteSlot = 191;       // "Our website"
constexpr int PrivacySlot = 192;       // "Privacy policy"
constexpr int MusicLicenceSlot = 193;  // "Music licence"
constexpr int MusicAuthorSlot = 157;   // "Music by the Tinta team"; slot 149 is the filters screen's

GameObject& MakeTextCard(Engine& engine, GameObject& screen) {
    PanelLook look;
    look.margin = 10;
    // The margin lies outside the visible card and is added on both sides: 5.1 × 96 + 20 = 509.6,
    // cut to 509 pixels, and 3.35 × 96 + 20 = 341.6, cut to 341.
    look.width = static_cast<int>(CardWidth * PixelsPerUnit + 2 * look.margin);
    look.height = static_cast<int>((CardTop - CardBottom) * PixelsPerUnit + 2 * look.margin);
    look.radius = 30;
    // Worked back from the whole pixel counts, so the texture keeps exactly 96 pixels per unit:
    // about 5.30 × 3.55 units, margin included.
    const Vec2 drawn{look.width / PixelsPerUnit, look.height / PixelsPerUnit};
    GameObject& card = MakeRect(engine, &screen,
                                {.name = "AboutCard",
                                 .position = Hud(0, (CardTop + CardBottom) / 2),
                                 .size = drawn,
                                 .layer = layers::Content});
    card.GetComponent<SpriteRenderer>()->texture = MakePanelTexture(look);
    return card;
}

}  // namespace

GameObject& BuildAboutAppScreen(SceneContext& context) {
    Engine& engine = context.engine;
    // Null when the scene has no text table; the null is passed on as it is to the component and
    // the labels.
    xmlParser* xml = FindTextTable(engine);
    GameObject& screen = MakeScreenRoot(engine, "AboutAppScreen");
    auto& about = AddTouchComponent<AboutAppScreen>(screen, context);
    about.xmlParser_ = xml;

    MakeScreenBackground(engine, screen, {0.95f, 0.93f, 1.0f, 1});
    MakeHeaderBand(engine, screen, TitleSlot);
    about.settingsButton = &MakeRoundButton(engine, &screen,
                                            {.name = buttons::Back,
                                             .icon = "UI/icon_back",
                                             .position = Hud(-2.2f, 4.22f),
                                             .diameter = 0.95f,
                                             .layer = layers::Buttons});

    MakeTextCard(engine, screen);
    TextMesh& text = MakeLabel(engine, &screen,
                               {.name = "AboutText",
                                .position = Hud(0, CardTop - 0.25f),
                                .size = 0.185f,
                                .layer = layers::Content,
                                .order = 1,
                                .xml = xml,
                                .slot = AboutTextSlot});
    // Hung from its top, so a longer text grows down from y = 3.0. The box, 2.95 high, then ends
    // at 0.05, which is 0.15 above the card's lower edge.
    text.anchor = TextAnchor::UpperCenter;
    // Lines wrap at 4.6, a little inside the box's width of 4.7.
    text.wrapWidth = CardWidth - 0.5f;
    text.box = {CardWidth - 0.4f, CardTop - CardBottom - 0.4f};
    text.lineSpacing = 1.15f;
    about.aboutText = &text;

    // Unlike the other labels, this one gets no table and no slot here; the component receives the
    // pointer to it.
    about.musicCreditsText = &MakeLabel(engine, &screen,
                                        {.name = "MusicCreditsText",
                                         .position = Hud(0, -0.5f),
                                         .size = 0.3f,
                                         .layer = layers::Content,
                                         .order = 1,
                                         .box = {4.6f, 0.6f}});  // between the card and the credit
    // Pills are 0.68 high, so a step of 0.8 leaves a gap of 0.12. The step from −1.9 to −2.85
    // leaves 0.27, which sets the two music pills apart from the other three.
    const struct {
        const char* name;
        float y;
        Color fill;
        int labelSlot;
    } pills[] = {{AboutAppScreen::MusicAuthorButtonName, -1.1f, theme::Lavender, MusicAuthorSlot},
                 {AboutAppScreen::MusicLicenceButtonName, -1.9f, theme::Lavender, MusicLicenceSlot},
                 {AboutAppScreen::RateButtonName, -2.85f, theme::Sun, RateSlot},
                 {AboutAppScreen::WebsiteButtonName, -3.65f, theme::Sky, WebsiteSlot},
                 {AboutAppScreen::PrivacyButtonName, -4.45f, theme::Green, PrivacySlot}};
    for (const auto& button : pills)
        MakePill(engine, &screen,
                 {.name = button.name,
                  .position = Hud(0, button.y),
                  .size = {4.2f, 0.68f},
                  .style = PillStyle::Gallery,
                  .fill = button.fill,
                  .layer = layers::Buttons,
                  .xml = xml,
                  .slot = button.labelSlot});

    // The corners share the buttons' layer at order −5, which draws them over the header band at
    // −10.
    KeepCorners(about, MakeCorners(engine, screen, GalleryCorners));
    return screen;
}

}  // namespace tinta
