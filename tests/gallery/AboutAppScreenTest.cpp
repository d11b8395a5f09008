/*
 * Checks the about screen: its caption in the stored language, where the back key leads, and what
 * its buttons store or open. AboutTest enables the screen directly instead of tapping through the
 * settings, after OpenApp has brought the app to its library. Results are read from the text
 * meshes, the preferences and the list of calls made to the host.
 */
#include "GalleryFixture.h"
#include "core/KonstanteZaMenjanje.h"
#include "platform/text/TextMesh.h"

namespace tinta::testing {

namespace {

class AboutTest : public GalleryTest {
protected:
    void ShowAbout() {
        Screens().EnableScreen(screens::About);
        Steps("frames 1");
    }
    std::string Caption() const {
        return Screens()
            .screens[screens::About]
            ->FindDescendant("MusicCreditsText")
            ->GetComponent<TextMesh>()
            ->text;
    }
};

}  // namespace

TEST_F(AboutTest, MusicCaptionFollowsTheLanguage) {
    OpenApp();
    const struct {
        const char* language;  // nullptr: none stored
        const char* caption;
    } cases[] = {{"Francuski", "Crédits musicaux"},
                 {"Engleski", "Music credits"},
                 {"Nemacki", "Musiknachweis"},
                 {"Japanski", "音楽のクレジット"},
                 {nullptr, "Music credits"}};
    for (const auto& c : cases) {
        if (c.language)
            engine->Prefs().SetString(keys::Jezik, c.language);
        else
            engine->Prefs().DeleteKey(keys::Jezik);
        // The screen is enabled again without being left in between, so the caption has to be set
        // at each showing, not once at creation.
        ShowAbout();
        EXPECT_EQ(Caption(), c.caption) << (c.language ? c.language : "none");
    }
}

TEST_F(AboutTest, BackReturnsToTheLastMainScreenWithSettingsOpenButNotWhileADialogIsOpen) {
    OpenApp();
    // Visits my works first, so that the way back differs from the library the app opens on.
    Steps("tap MyWorksButton\nwait 0.1");
    ShowAbout();
    Dialogs().EnableDialog(dialogs::Quit);
    Steps("frames 1\nkey back");
    EXPECT_EQ(Screens().ActiveScreen(), screens::About);
    Dialogs().TurnOffAllDialogs();
    // The frames let the closed dialog go before the key is pressed.
    Steps("frames 2\nkey back");
    EXPECT_EQ(Screens().ActiveScreen(), screens::MyWorks);
    EXPECT_EQ(Dialogs().ActiveDialog(), dialogs::Settings);
}

TEST_F(AboutTest, RateStoresTheMarkerAndTheCreditsOpenTheirLinks) {
    OpenApp();
    ShowAbout();
    Steps("tap RateThisAppButton\ntap Author\ntap MusicLicence");
    EXPECT_EQ(engine->Prefs().GetString(keys::IzasaoRate), keys::Marker);
    // Only the last two calls count, in the order of the taps, so whatever the rate button sent to
    // the host is left out.
    const std::vector<std::string> links(host->calls.end() - 2, host->calls.end());
    EXPECT_EQ(links,
              (std::vector<std::string>{"url:" + std::string(KonstanteZaMenjanje::aboutAppLinkDoAutora),
                                        "url:" + std::string(KonstanteZaMenjanje::aboutAppLinkDoLicence)}));
    // This test stores no language, so the value must come from the app itself.
    EXPECT_FALSE(engine->Prefs().GetString(keys::Jezik).empty());
    const auto* text =
        Screens().screens[screens::About]->FindDescendant("AboutText")->GetComponent<TextMesh>();
    EXPECT_NE(text->text.find("Creative Commons"), std::string::npos);
}

}  // namespace tinta::testing
