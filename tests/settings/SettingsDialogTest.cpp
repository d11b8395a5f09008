/*
 * Exercises the settings dialog inside the running headless app: how it stacks its buttons, how
 * its switches store their state, and where its buttons lead. Tests open the dialog through the
 * dialog control, tap parts by name, and compare the looks on screen with the preferences behind
 * them. On/off switches are stored as the presence of a key, while the language and the colour
 * vision are stored as text. Several cases rely on the dialog being opened again, because that is
 * when it takes up what the preferences hold.
 */
#include "SettingsAppFixture.h"
#include "core/StoredKeys.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/text/TextMesh.h"
#include "settings/SettingsDialog.h"

namespace tinta::testing {
namespace {

class Settings : public SettingsAppTest {
protected:
    // Waits one frame so that the layout and looks are in place before a test reads them. Should
    // the dialog not open, the assertion ends this helper but not the test that called it.
    void OpenSettings() {
        Dialogs().EnableDialog(dialogs::Settings);
        runner->Frames(1);
        ASSERT_EQ(Dialogs().ActiveDialog(), dialogs::Settings);
    }
    // Other screens have buttons of the same names.
    GameObject& Part(const char* name) { return *Object("SettingsDialog").FindDescendant(name); }
    SettingsDialog& Dialog() { return *Object("SettingsDialog").GetComponent<SettingsDialog>(); }
};

TEST_F(Settings, OpeningStacksSevenButtonsOnTheSeventhCardAndStoresTheRateMarker) {
    StartApp();
    ToMainScene();
    // Establishes that the marker is absent first, so finding it after the opening shows that the
    // opening stored it.
    ASSERT_FALSE(engine->Prefs().HasKey(keys::IzasaoRate));
    OpenSettings();
    SettingsDialog& dialog = Dialog();
    EXPECT_TRUE(engine->Prefs().HasKey(keys::IzasaoRate));
    EXPECT_TRUE(DialogsControl::dialogActive);
    EXPECT_FALSE(Part("RateButton").ActiveSelf());
    EXPECT_FALSE(Part("MoreGamesButton").ActiveSelf());
    const char* stacked[] = {"ResetColorsButton", "MusicButton",       "TutorialButton", "LanguageButton",
                             "VisionButton",      "ColourNamesButton", "PatternsButton"};
    // The array order is the expected order of the places. The two buttons found hidden above take
    // no place, so the stack starts at place 0 with no gaps.
    for (int place = 0; place < 7; ++place) {
        EXPECT_TRUE(Part(stacked[place]).ActiveInHierarchy()) << stacked[place];
        EXPECT_EQ(Part(stacked[place]).LocalPosition(), dialog.pozBut[place]) << stacked[place];
    }
    EXPECT_EQ(dialog.activeNum, 7);
    // Card k belongs to a stack of k + 1 buttons, so seven buttons light card 6 and no other. The
    // holder's position below uses the same index.
    for (size_t k = 0; k < dialog.backgrounds.size(); ++k)
        EXPECT_EQ(dialog.backgrounds[k]->ActiveSelf(), k == 6) << k;
    EXPECT_EQ(dialog.holder->LocalPosition(), dialog.unlockHolderPosition[6]);

    // Back from the background lays the stack out again, with what the switches say then.
    dialog.moregames = true;
    // The switch was changed while the dialog was open, and returning to the foreground is what
    // applies it. The extra button enters at place 0 rather than at the end, and eight buttons
    // call for card 7.
    Steps("background\nforeground\nframes 1");
    EXPECT_TRUE(Part("MoreGamesButton").ActiveSelf());
    EXPECT_EQ(Part("MoreGamesButton").LocalPosition(), dialog.pozBut[0]);
    EXPECT_TRUE(dialog.backgrounds[7]->ActiveSelf());

    Steps("key back\nframes 1");
    EXPECT_EQ(Dialogs().ActiveDialog(), -1);
    EXPECT_FALSE(DialogsControl::dialogActive);
}

TEST_F(Settings, MusicButtonSwitchesTheMarkerTheLoopAndTheIcon) {
    StartApp();
    ToMainScene();
    OpenSettings();
    // The on look and the off look are separate objects, so both are checked: exactly one of them
    // may show.
    EXPECT_FALSE(Shown("MusicOnLook"));
    EXPECT_TRUE(Shown("MusicOffLook"));
    EXPECT_EQ(MusicPlays(), 0) << "opening with music off starts nothing";

    Steps("tap MusicButton\nframes 1");
    EXPECT_TRUE(engine->Prefs().HasKey(keys::MusicOn));
    EXPECT_TRUE(MusicPlaying());
    EXPECT_TRUE(Shown("MusicOnLook"));
    EXPECT_FALSE(Shown("MusicOffLook"));

    // Opening again with music on keeps the loop that already plays.
    Steps("tap CloseButton\nframes 1");
    OpenSettings();
    // The count covers every start since the app began. It stays at 1 from the earlier tap,
    // whereas an opening that restarted the loop would make it 2.
    EXPECT_EQ(MusicPlays(), 1);
    EXPECT_TRUE(Shown("MusicOnLook"));

    Steps("tap MusicButton\nframes 1");
    // Off is recorded by removing the key, not by storing a false value, so code that reads this
    // setting has to ask whether the key exists.
    EXPECT_FALSE(engine->Prefs().HasKey(keys::MusicOn));
    EXPECT_FALSE(MusicPlaying());
    EXPECT_TRUE(Shown("MusicOffLook"));
}

// Each case names the screen and the dialog expected after the tap, with -1 for no dialog. The
// reset button is the one that stays on the library and puts another dialog in place of the
// settings.
TEST_F(Settings, ButtonsCloseTheDialogBeforeLeadingOn) {
    struct Case {
        const char* button;
        int screen;
        int dialog;
    };
    const Case cases[] = {
        {"TutorialButton", screens::Tutorial, -1},
        {"CreditsButton", screens::About, -1},
        {"LanguageButton", screens::Language, -1},
        {"ResetColorsButton", screens::Library, dialogs::ClearOwnPalette},
        {"CloseButton", screens::Library, -1},
    };
    StartApp();
    ToMainScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The previous case may have left another screen or dialog open, so both are put back
        // before the settings open again.
        Screens().EnableScreen(screens::Library);
        Dialogs().TurnOffAllDialogs();
        OpenSettings();
        Steps(std::string("tap ") + c.button + "\nframes 1");
        EXPECT_EQ(Screens().ActiveScreen(), c.screen);
        EXPECT_EQ(Dialogs().ActiveDialog(), c.dialog);
    }
}

TEST_F(Settings, VisionButtonCyclesThePreviewOfTheWholeScreenAndKeepsIt) {
    withRenderer = true;
    StartApp();
    ToMainScene();
    OpenSettings();
    const char* labels[] = {"Normal vision", "Red-blind view", "Green-blind view", "Blue-blind view"};
    // Joins the labels of all active looks. Two looks showing at once would give a joined string
    // that matches no single label, and none would give an empty one.
    auto shownLabel = [&] {
        std::string shown;
        for (GameObject* look : Dialog().visionLooks)
            if (look->ActiveSelf()) shown += look->FindDescendant("Label")->GetComponent<TextMesh>()->text;
        return shown;
    };
    EXPECT_EQ(shownLabel(), labels[0]);
    renderer->RenderFrame(*engine);
    // Copies the pixels, so that later renders cannot change this reference frame.
    const std::vector<uint8_t> trueFrame(renderer->Frame().Bytes().begin(), renderer->Frame().Bytes().end());
    // Starts at 1 because the first tap already moves off normal vision. The remainder brings the
    // last tap back to index 0, so the full cycle ends on normal vision, in the renderer, the
    // preferences and the label alike.
    for (int i = 1; i <= ColourVisionCount; ++i) {
        Steps("tap VisionButton\nframes 1");
        const auto vision = static_cast<ColourVision>(i % ColourVisionCount);
        EXPECT_EQ(renderer->GetColourVision(), vision);
        EXPECT_EQ(engine->Prefs().GetString(keys::ColourVision), ColourVisionName(vision));
        EXPECT_EQ(shownLabel(), labels[i % ColourVisionCount]);
        // The pixel comparison and the restart run for one vision; the other passes end here.
        if (vision != ColourVision::Deutan) continue;
        // Every pixel of the screen, and nothing else, is seen through the simulation.
        renderer->SetColourVision(ColourVision::Normal);
        renderer->RenderFrame(*engine);
        std::vector<uint8_t> expected(renderer->Frame().Bytes().begin(), renderer->Frame().Bytes().end());
        // The expected frame is the same scene drawn with normal vision and then filtered on the
        // processor. Drawing both frames with the same button label showing is what makes an exact
        // comparison possible.
        ColourVisionFilter(vision).Apply(expected);
        renderer->SetColourVision(vision);
        renderer->RenderFrame(*engine);
        EXPECT_NE(expected, trueFrame);
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), renderer->Frame().Bytes().begin()));
        // The next start shows the stored preview.
        StopApp();
        // The app starts over on the same stored preferences. The dialog has to be opened again
        // afterwards, because the loop goes on tapping its button from the vision just restored.
        StartApp();
        ToMainScene();
        EXPECT_EQ(renderer->GetColourVision(), vision);
        OpenSettings();
    }
}

TEST_F(Settings, ColourNamesAndPatternsButtonsSwitchTheirMarkersAndLooks) {
    StartApp();
    ToMainScene();
    OpenSettings();
    struct Switch {
        const char* button;
        const char* key;
        const char* onLook;
        const char* offLook;
    } switches[] = {{"ColourNamesButton", keys::ColourNames, "NamesOnLook", "NamesOffLook"},
                    {"PatternsButton", keys::PatternFills, "PatternsOnLook", "PatternsOffLook"}};
    // Taps each button twice, on and then off, so both directions are covered and the key is gone
    // again before the next switch is tried.
    for (const Switch& s : switches)
        for (const bool on : {true, false}) {
            Steps(std::string("tap ") + s.button + "\nframes 1");
            EXPECT_EQ(engine->Prefs().HasKey(s.key), on) << s.button;
            EXPECT_EQ(Shown(s.onLook), on) << s.button;
            EXPECT_EQ(Shown(s.offLook), !on) << s.button;
        }
}

TEST_F(Settings, ShowsTheFlagAndNameOfTheStoredLanguage) {
    struct Case {
        const char* stored;
        int flag;  // -1: none
        const char* name;
    };
    // The order matters: the unknown language comes right after English, and its expected name is
    // the one left over from that case.
    const Case cases[] = {
        {"Arapski", 6, "العربية"},
        {"Rumunski", 25, "ROMANIAN"},
        {"Engleski", 0, "ENGLISH"},
        // Not in the list: no flag, and the names keep what they showed before.
        {"Klingonski", -1, "ENGLISH"},
    };
    StartApp();
    ToMainScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Stored while the dialog is closed, so the next opening must pick it up.
        engine->Prefs().SetString(keys::Jezik, c.stored);
        OpenSettings();
        SettingsDialog& dialog = Dialog();
        // Walks the whole list, so a flag left over from the previous case is noticed. With -1 no
        // index matches and all flags must be hidden.
        for (int i = 0; i < LanguageCount; ++i) EXPECT_EQ(dialog.flags[i]->ActiveSelf(), i == c.flag) << i;
        EXPECT_EQ(dialog.imeJezika->text, c.name);
        EXPECT_EQ(dialog.imeJezika1->text, c.name);
        Dialogs().TurnOffAllDialogs();
    }
}

}  // namespace
}  // namespace tinta::testing
