#include "gallery/AboutAppScreenBuilder.h"

#include "core/ui/ScenePrefabs.h"
#include "gallery/AboutAppScreen.h"
#include "gallery/CardArt.h"
#include "gallery/GalleryPrefabs.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {

namespace {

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
    look.width = static_cast<int>(CardWidth * PixelsPerUnit + 2 * look.margin);
    look.height = static_cast<int>((CardTop - CardBottom) * PixelsPerUnit + 2 * look.margin);
    look.radius = 30;
    const Vec2 drawn{look.width / PixelsPerUnit, look.height / PixelsPerUnit};
    GameObject& card = MakeRect(engine, &screen, "AboutCard", {1, 1, 1, 1},
                                Hud(0, (CardTop + CardBottom) / 2), drawn, layers::Content);
    card.GetComponent<SpriteRenderer>()->texture = MakePanelTexture(look);
    return card;
}

}  // namespace

GameObject& BuildAboutAppScreen(SceneContext& context) {
    Engine& engine = context.engine;
    xmlParser* xml = FindTextTable(engine);
    GameObject& screen = MakeScreenRoot(engine, "AboutAppScreen");
    auto& about = screen.AddComponent<AboutAppScreen>();
    about.HudCamera = context.hudCamera;
    about.screenControl = context.screensControl;
    about.dialogCon = context.dialogsControl;
    about.xmlParser_ = xml;

    MakeScreenBackground(engine, screen, {0.95f, 0.93f, 1.0f, 1});
    MakeHeaderBand(engine, screen, TitleSlot);
    about.settingsButton = &MakeRoundButton(engine, &screen, "BackButton", "UI/icon_back", Hud(-2.2f, 4.22f),
                                            0.95f, layers::Buttons);

    MakeTextCard(engine, screen);
    TextMesh& text = MakeLabel(engine, &screen, "AboutText", Hud(0, CardTop - 0.25f), 0.185f, Plum,
                               layers::Content, 1, AboutTextSlot);
    text.anchor = TextAnchor::UpperCenter;
    text.wrapWidth = CardWidth - 0.5f;
    text.box = {CardWidth - 0.4f, CardTop - CardBottom - 0.4f};
    text.lineSpacing = 1.15f;
    about.aboutText = &text;

    about.musicCreditsText =
        &MakeLabel(engine, &screen, "MusicCreditsText", Hud(0, -0.5f), 0.3f, Plum, layers::Content, 1, -1);
    const struct {
        const char* name;
        float y;
        Color32 fill;
        int labelSlot;
    } buttons[] = {{"Author", -1.1f, {181, 156, 240, 255}, MusicAuthorSlot},
                   {"MusicLicence", -1.9f, {181, 156, 240, 255}, MusicLicenceSlot},
                   {"RateThisAppButton", -2.85f, {255, 209, 102, 255}, RateSlot},
                   {"OurWebsiteButton", -3.65f, {110, 193, 245, 255}, WebsiteSlot},
                   {"PrivacyPolicyButton", -4.45f, {110, 211, 168, 255}, PrivacySlot}};
    for (const auto& button : buttons)
        MakePillButton(engine, &screen, button.name, Hud(0, button.y), {4.2f, 0.68f}, button.fill,
                       layers::Buttons, button.labelSlot);

    const CornerDecorations corners = MakeGalleryCorners(engine, screen);
    about.coska_goreLevo = corners.goreLevo;
    about.coska_goreDesno = corners.goreDesno;
    about.coska_doleLevo = corners.doleLevo;
    about.coska_doleDesno = corners.doleDesno;
    return screen;
}

}  // namespace tinta
