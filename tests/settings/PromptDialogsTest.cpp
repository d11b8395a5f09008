/*
 * Drives the rate, quit, house ad and banner prompts through the running headless app. A test
 * brings up the main scene, opens a dialog by its number, sends taps or the back key as text
 * steps, and then looks at the active dialog, the stored preferences and the log of calls made to
 * the host. A dialog number of -1 means that none is open. The host log keeps growing during a
 * test, so expected call counts are running totals.
 */
#include <string>

#include "SettingsAppFixture.h"
#include "core/KonstanteZaMenjanje.h"
#include "core/StoredKeys.h"
#include "platform/text/TextMesh.h"
#include "settings/BlokadaZaBannerController.h"
#include "settings/InterstitialDialog.h"
#include "settings/RateDialog2.h"

namespace tinta::testing {
namespace {

class Prompts : public SettingsAppTest {
protected:
    // Runs one frame after enabling the dialog so that its objects are ready for taps. The
    // assertion leaves just this helper on failure, and the calling test carries on.
    void Open(int dialog) {
        Dialogs().EnableDialog(dialog);
        runner->Frames(1);
        ASSERT_EQ(Dialogs().ActiveDialog(), dialog);
    }
    // Compares whole log entries, so a link with anything added to it would not be counted.
    int Calls(const std::string& call) {
        int count = 0;
        for (const auto& c : host->calls) count += c == call;
        return count;
    }
    const std::string storeLink = "url:" + std::string(KonstanteZaMenjanje::interstitialClickLink);
};

TEST(RatePromptText, EveryPlaceholderTakesTheAppName) {
    EXPECT_EQ(RateDialog2::WithAppName("Love [appname]? Rate [appname]!", "Tinta"),
              "Love Tinta? Rate Tinta!");
    EXPECT_EQ(RateDialog2::WithAppName("No placeholder here.", "Tinta"), "No placeholder here.");
    // The inserted name holds the placeholder itself. The result must keep it, which shows that
    // replaced text is not searched again; a search restarting from the front would find a new
    // placeholder after each replacement and not end.
    EXPECT_EQ(RateDialog2::WithAppName("[appname]", "[appname] 2"), "[appname] 2");
}

TEST_F(Prompts, SecondRateStepNamesTheAppInEveryLanguageAndHidesThePlaneCamera) {
    StartApp();
    ToMainScene();
    for (const char* language : {"Engleski", "Arapski", "Kineski"}) {
        SCOPED_TRACE(language);
        // The language is stored before the dialog opens, so the opening has to pick the text for
        // it, without restarting the app between languages.
        engine->Prefs().SetString(keys::Jezik, language);
        Open(dialogs::Rate2);
        const std::string text = Object("RateText").GetComponent<TextMesh>()->text;
        EXPECT_FALSE(text.empty());
        // Searches for the bare word without brackets, which also catches a translation whose
        // brackets were altered and so escaped the replacement.
        EXPECT_EQ(text.find("appname"), std::string::npos) << text;
        EXPECT_FALSE(Object("mainCam").ActiveSelf());
        Steps("key back\nframes 1");
        EXPECT_EQ(Dialogs().ActiveDialog(), -1);
        EXPECT_TRUE(Object("mainCam").ActiveSelf());
    }
}

TEST_F(Prompts, RateStepsLeadOnAndOnlyYesStoresTheMarker) {
    StartApp();
    ToMainScene();
    Open(dialogs::Rate1);
    Steps("tap GreenButton\nframes 1");
    EXPECT_EQ(Dialogs().ActiveDialog(), dialogs::Rate2);
    // Declining on the second step closes the prompt and must leave the marker unset. Had the
    // first step stored it already, the check below would fail.
    Steps("tap NoButton\nframes 1");
    EXPECT_EQ(Dialogs().ActiveDialog(), -1);
    EXPECT_FALSE(engine->Prefs().HasKey(keys::IzasaoRate));

    // These answers end the prompt on its first step, in contrast to the green button, which led
    // on to the second.
    for (const char* answer : {"GrayButton", "RedButton", "CloseButton"}) {
        Open(dialogs::Rate1);
        Steps(std::string("tap ") + answer + "\nframes 1");
        EXPECT_EQ(Dialogs().ActiveDialog(), -1) << answer;
    }

    Open(dialogs::Rate2);
    Steps("tap YesButton\nframes 1");
    EXPECT_EQ(Dialogs().ActiveDialog(), -1);
    EXPECT_TRUE(engine->Prefs().HasKey(keys::IzasaoRate));
}

TEST_F(Prompts, OnlyYesInTheQuitDialogEndsTheApp) {
    StartApp();
    ToMainScene();
    // Three ways to decline, the back key among them. The quit count has to stay at zero through
    // all of them, so the single call expected after Yes can come from Yes alone.
    for (const char* step : {"tap NoButtonExit", "tap CloseButtonExit", "key back"}) {
        Open(dialogs::Quit);
        Steps(std::string(step) + "\nframes 1");
        EXPECT_EQ(Dialogs().ActiveDialog(), -1) << step;
        EXPECT_EQ(Calls("quit"), 0) << step;
    }
    Open(dialogs::Quit);
    Steps("tap YesButtonExit\nframes 1");
    EXPECT_EQ(Dialogs().ActiveDialog(), -1);
    EXPECT_EQ(Calls("quit"), 1);
    EXPECT_TRUE(engine->QuitRequested());
}

TEST_F(Prompts, HouseAdShowsOneBackgroundAndOpensTheStoreLink) {
    StartApp();
    ToMainScene();
    Open(dialogs::Interstitial);
    auto& ad = *Object("InterstitialDialog").GetComponent<InterstitialDialog>();
    // Adds up the active flags, so both no background and two at once differ from the expected 1.
    auto shownBackgrounds = [&] {
        int shown = 0;
        for (GameObject* background : ad.pozadine) shown += background->ActiveSelf();
        return shown;
    };
    EXPECT_EQ(shownBackgrounds(), 1);
    EXPECT_TRUE(DialogsControl::dialogActive);

    Steps("tap DownloadButton\nframes 1");
    EXPECT_EQ(Calls(storeLink), 1);
    // Following the link leaves the ad open; closing it takes the separate button tapped further
    // down.
    EXPECT_EQ(Dialogs().ActiveDialog(), dialogs::Interstitial);
    // Any name holding "DownloadButton" opens the link.
    ad.ClickOn("DownloadButtonBanner");
    EXPECT_EQ(Calls(storeLink), 2);

    Steps("tap closeInterstitial\nframes 1");
    EXPECT_EQ(Dialogs().ActiveDialog(), -1);
    // Opens the ad again and again without closing it in between, so a background left over from
    // the previous opening would raise the count to 2.
    for (int opening = 0; opening < 6; ++opening) {
        Open(dialogs::Interstitial);
        EXPECT_EQ(shownBackgrounds(), 1);
    }
}

TEST_F(Prompts, BannerOpensTheStoreLinkAndLeavesTheBackKeyToTheScreen) {
    StartApp();
    ToMainScene();
    Open(dialogs::Banner);
    // Although the banner has a dialog number and counts as the active dialog, it must not raise
    // the flag that marks a dialog over the screen.
    EXPECT_FALSE(DialogsControl::dialogActive);
    Steps("tap DownloadButtonBanner\nframes 1\nkey back\nframes 1");
    EXPECT_EQ(Calls(storeLink), 1);
    // The banner is no dialog over the library, so the library's back key asks to quit.
    EXPECT_EQ(Dialogs().ActiveDialog(), dialogs::Quit);
}

TEST_F(Prompts, BannerBlockerHasOneControllerAcrossReloads) {
    StartApp();
    ToMainScene();
    BlokadaZaBannerController* first = BlokadaZaBannerController::instanca;
    ASSERT_NE(first, nullptr);
    // The message carries its argument as text while the direct call below passes a bool, so both
    // ways into the same method are covered.
    first->Object().SendMessage("TogglePozadinaZaBaner", "true");
    EXPECT_TRUE(Shown("blokada"));
    first->TogglePozadinaZaBaner(false);
    EXPECT_FALSE(Shown("blokada"));

    // A second one while the first lives removes itself.
    GameObject& extra = engine->Scenes().CreateObject("ExtraBlocker");
    extra.AddComponent<BlokadaZaBannerController>();
    // The duplicate gets a frame to remove itself before the scene is searched for it.
    runner->Frames(1);
    EXPECT_EQ(BlokadaZaBannerController::instanca, first);
    EXPECT_EQ(engine->Scenes().Find("ExtraBlocker"), nullptr);

    ReloadMainScene();
    // The instance is read anew after the reload. The pointer kept in first belongs to the scene
    // before it and must not be used from here on.
    ASSERT_NE(BlokadaZaBannerController::instanca, nullptr);
    BlokadaZaBannerController::instanca->TogglePozadinaZaBaner(true);
    EXPECT_TRUE(Shown("blokada"));
}

}  // namespace
}  // namespace tinta::testing
