/*
 * Drives the language screen through taps and keys in a running app and checks what the user would
 * see and what is stored. The fixture opens the screen by way of the settings dialog and reads
 * back the tinted flags, the title and the corner positions. The tests then follow a choice from
 * the tap to the stored name, the texts, the marker and the screen returned to, also over a scene
 * reload and a resize. The app must be started and in the main scene before the screen is opened.
 */
#include <string>
#include <utility>

#include "core/StoredKeys.h"
#include "language/LanguageScreen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/text/TextMesh.h"
#include "settings/SettingsAppFixture.h"
#include "settings/SettingsDialog.h"

namespace tinta::testing {
namespace {

class Languages : public SettingsAppTest {
protected:
    // Looks the screen up afresh at each call, so the result is right after a scene reload too. A
    // reference kept across a reload would dangle.
    LanguageScreen& Screen() { return *Object("LanguageScreen").GetComponent<LanguageScreen>(); }
    // From the library through the settings dialog, as a user gets there.
    void OpenLanguageScreen() {
        // The language button belongs to the settings dialog, so the dialog has to be open for a
        // frame before the tap.
        Dialogs().EnableDialog(dialogs::Settings);
        Steps("frames 1\ntap LanguageButton\nframes 1");
        ASSERT_EQ(Screens().ActiveScreen(), screens::Language);
    }
    // The flags tinted as selected.
    std::vector<int> SelectedFlags() {
        std::vector<int> selected;
        LanguageScreen& screen = Screen();
        // Goes through the flags in index order, so comparing with a list of one index also proves
        // that no other flag is tinted.
        for (int i = 0; i < LanguageCount; ++i)
            if (screen.zastaveDrzava[i]->GetComponent<SpriteRenderer>()->tint == screen.Neprovidna)
                selected.push_back(i);
        return selected;
    }
    float Corner(const char* name) {
        return Object("LanguageScreen").FindDescendant(name)->WorldPosition().x;
    }
    std::string Title() { return Object("LanguageTitle").GetComponent<TextMesh>()->text; }
};

TEST(LanguageFlagNames, TheIndexFollowsTheTenLettersOfFlagButton) {
    struct Case {
        const char* name;
        int index;
    };
    // Only digits may follow the prefix: a sign, a letter or nothing at all gives -1, and so does
    // 26, one past the last index. Leading zeros are accepted, so 007 is 7.
    const Case cases[] = {{"FlagButton0", 0},   {"FlagButton25", 25}, {"FlagButton26", -1},
                          {"FlagButton", -1},   {"FlagButtonX", -1},  {"FlagButton3a", -1},
                          {"FlagButton-1", -1}, {"FlagButton007", 7}};
    for (const Case& c : cases) EXPECT_EQ(LanguageScreen::FlagIndex(c.name), c.index) << c.name;
}

TEST_F(Languages, TappingAFlagStoresItAndSwitchesTheTextsAtOnce) {
    StartApp();
    ToMainScene();
    OpenLanguageScreen();
    EXPECT_EQ(SelectedFlags(), std::vector<int>{0});
    // Before any tap the marker is a child of the first flag. After a tap only its position is
    // compared, not its parent.
    EXPECT_EQ(Object("Obelezivac").Parent(), &Object("FlagButton0"));
    // A copy, because the tap changes the text it is compared with.
    const std::string english = Title();

    Steps("tap FlagButton5\nframes 1");
    EXPECT_EQ(engine->Prefs().GetString(keys::Jezik), "Nemacki");
    EXPECT_EQ(SelectedFlags(), std::vector<int>{5});
    EXPECT_EQ(Object("Obelezivac").WorldPosition(), Object("FlagButton5").WorldPosition());
    EXPECT_NE(Title(), english);
    EXPECT_EQ(Screens().ActiveScreen(), screens::Language) << "a flag does not leave the screen";

    // Back returns to the library with the settings dialog, which names the new language.
    Steps("tap BackButton\nframes 1");
    EXPECT_EQ(Screens().ActiveScreen(), screens::Library);
    EXPECT_EQ(Dialogs().ActiveDialog(), dialogs::Settings);
    EXPECT_EQ(Object("SettingsDialog").GetComponent<SettingsDialog>()->imeJezika->text, "DEUTSCH");

    // The back key does the same, but not while a dialog lies over the screen.
    Steps("tap LanguageButton\nframes 1");
    // The first back press is spent on the dialog and leaves the language screen open; the second
    // one leaves the screen.
    Dialogs().EnableDialog(dialogs::Quit);
    Steps("frames 1\nkey back\nframes 1");
    EXPECT_EQ(Screens().ActiveScreen(), screens::Language);
    Steps("key back\nframes 1");
    EXPECT_EQ(Screens().ActiveScreen(), screens::Library);
    EXPECT_EQ(Dialogs().ActiveDialog(), dialogs::Settings);
}

TEST_F(Languages, AStoredNameOutsideTheListMarksNoFlag) {
    StartApp();
    ToMainScene();
    OpenLanguageScreen();
    // The marker's place is noted while a valid language is stored. An unknown name must leave it
    // there, although no flag is tinted.
    const Vec3 marker = Object("Obelezivac").WorldPosition();
    // Leaving and entering again makes the screen read the stored name anew, since the change
    // below goes past its own tap handling.
    Screens().EnableScreen(screens::Library);
    engine->Prefs().SetString(keys::Jezik, "Klingonski");
    Screens().EnableScreen(screens::Language);
    runner->Frames(1);
    EXPECT_TRUE(SelectedFlags().empty());
    EXPECT_EQ(Object("Obelezivac").WorldPosition(), marker);
}

TEST_F(Languages, HomeReloadsTheMainSceneInTheNewLanguage) {
    StartApp();
    ToMainScene();
    OpenLanguageScreen();
    Steps("tap FlagButton1\nframes 1");
    const std::string french = Title();
    // Unlike Back, Home ends with no dialog open. The reload needs more than the single frame that
    // the other steps get.
    Steps("tap HomeButton\nframes 3");
    EXPECT_EQ(Screens().ActiveScreen(), screens::Library);
    EXPECT_EQ(Dialogs().ActiveDialog(), -1);
    EXPECT_EQ(Title(), french) << "the rebuilt slots start in the stored language";
}

TEST_F(Languages, OnALandscapeScreenTheCornersSitAtTheCentredColumnAndFollowAResize) {
    StartApp(1280, 720);
    ToMainScene();
    OpenLanguageScreen();
    const Camera& hud = *Screen().HudCamera;
    // The first size is the one the app started with, so it checks the initial layout; the second
    // checks that the corners follow a change to a tall window.
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1000, 1800}}) {
        SCOPED_TRACE(::testing::Message() << w << "x" << h);
        // No frame runs between the resize and the checks, so the positions must already be right
        // when this call returns.
        engine->SetScreenSize(w, h);
        const Rect view = hud.PixelRect();
        // The edges come from the camera's own pixel rectangle and not from the screen, because on
        // a wide screen the layout is a column with bars beside it.
        const float left = hud.ScreenToWorldPoint({view.x, 0, 0}).x;
        const float right = hud.ScreenToWorldPoint({view.x + view.width, 0, 0}).x;
        EXPECT_FLOAT_EQ(Corner("coska_goreLevo"), left);
        EXPECT_FLOAT_EQ(Corner("coska_doleLevo"), left);
        EXPECT_FLOAT_EQ(Corner("coska_goreDesno"), right);
        EXPECT_FLOAT_EQ(Corner("coska_doleDesno"), right);
        // With edges at -5 and 5 the offset is 1 and the settings button sits at x = -4.
        EXPECT_FLOAT_EQ(Screen().pomeraj, (right - left) / 10);
        EXPECT_FLOAT_EQ(Screen().settingsButton->WorldPosition().x, left + Screen().pomeraj);
    }
}

}  // namespace
}  // namespace tinta::testing
