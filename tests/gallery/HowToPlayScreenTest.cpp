// "How to play" from the settings: the tutorial's lessons as pages, turned by the buttons, a sideways
// drag or the arrow keys, worded for the pointer the user has, and left for the screen below.
#include "GalleryFixture.h"
#include "core/ProcessValues.h"
#include "core/ui/TutorialHint.h"
#include "gallery/HowToPlayScreen.h"
#include "platform/text/TextMesh.h"

namespace tinta::testing {
namespace {

class HowToPlay : public GalleryTest {
protected:
    // Goes the way a user does, through the settings dialog, because leaving the screen must lead
    // back to that dialog. The pointer is chosen before the screen opens, so the first page
    // already has the right wording.
    void OpenFromTheSettings(const std::string& pointer, int width = 540, int height = 960) {
        OpenApp(width, height);
        Steps("pointer " + pointer + "\ntap SettingsButton\nwait 0.5\ntap TutorialButton\nwait 0.3");
        ASSERT_EQ(Screens().ActiveScreen(), screens::Tutorial);
    }
    HowToPlayScreen& Screen() const { return ScreenComponent<HowToPlayScreen>(screens::Tutorial); }
    // Uses at(), so a page number out of range throws instead of reading past the pages.
    const HowToPlayScreen::Page& Shown() const { return Screen().pages.at(Screen().CurrentPage()); }
    std::string Tip() const { return Shown().text->text; }
};

TEST_F(HowToPlay, ItsPagesTeachTheTutorialsGesturesAndTheLastLeadsBack) {
    OpenFromTheSettings("finger");
    const char* tips[] = {
        // One tip split over two lines: the parentheses tell clang the concatenation is meant.
        ("Tap any area of the picture to fill it with the chosen colour. Tap it again with the same colour "
         "to clear it."),
        "Pinch with two fingers to zoom in, and drag with one finger to move the picture.",
        "Swipe the palette left or right to turn its pages.",
        "Swipe the palette up for lighter and darker shades, and down to hide them.",
        "Made a mistake? Tap undo. Hold it to start the picture again."};
    // Stops the test on a mismatch, since the loop below uses one index for tips, pages and dots.
    ASSERT_EQ(Screen().pages.size(), std::size(tips));
    EXPECT_EQ(Screen().title->text, "How to play");
    EXPECT_FALSE(Screen().previousButton->ActiveSelf()) << "nothing before the first page";
    for (size_t i = 0; i < std::size(tips); ++i) {
        SCOPED_TRACE("page " + std::to_string(i));
        ASSERT_EQ(Screen().CurrentPage(), static_cast<int>(i));
        EXPECT_EQ(Tip(), tips[i]);
        EXPECT_TRUE(Shown().root->ActiveInHierarchy());
        EXPECT_TRUE(Shown().touchHint->ActiveInHierarchy());
        EXPECT_FALSE(Shown().mouseHint->ActiveInHierarchy());
        // The first child of a dot is its mark for the current page.
        EXPECT_TRUE(Screen().dots[i]->GetChild(0)->ActiveSelf());
        EXPECT_EQ(Screen().nextLabel->text, i + 1 < std::size(tips) ? "Next" : "Got it!");
        for (size_t other = 0; other < Screen().pages.size(); ++other)
            if (other != i) {
                EXPECT_FALSE(Screen().pages[other].root->ActiveSelf()) << other;
            }
        // Five taps for five pages: the first four turn the page, and the fifth, on "Got it!",
        // leaves the screen.
        Steps(std::string("tap ") + HowToPlayScreen::NextButtonName + "\nframes 1");
    }
    EXPECT_EQ(Screens().ActiveScreen(), screens::Library);
    EXPECT_EQ(Dialogs().ActiveDialog(), dialogs::Settings) << "back where it was opened";
}

TEST_F(HowToPlay, PagesTurnByButtonsDragsAndKeysAndStartAgainAtTheFirst) {
    OpenFromTheSettings("finger");
    Steps("drag 450 500 100 500 0.3");
    EXPECT_EQ(Screen().CurrentPage(), 1) << "a drag to the left brings the next page";
    Steps("key right");
    EXPECT_EQ(Screen().CurrentPage(), 2);
    Steps(std::string("tap ") + HowToPlayScreen::PreviousButtonName + "\nframes 1");
    EXPECT_EQ(Screen().CurrentPage(), 1);
    // The drag returns from page 1 to page 0, and the key then asks for a page before the first,
    // which must change nothing.
    Steps("drag 100 500 450 500 0.3\nkey left");
    EXPECT_EQ(Screen().CurrentPage(), 0) << "and it stops at the first";
    // Leaves from page 1, so that opening at page 0 again proves a fresh start and not just an
    // unchanged page.
    Steps("key right\nkey back\nframes 1");
    EXPECT_EQ(Screens().ActiveScreen(), screens::Library);
    // The settings dialog is open again after the back key, so its button can be tapped straight
    // away.
    Steps("tap TutorialButton\nframes 1");
    EXPECT_EQ(Screen().CurrentPage(), 0);
}

// Arabic reads from right to left, so its pages run that way: next on the left, the first page's dot
// on the right, and a drag or arrow towards the right brings the next page.
TEST_F(HowToPlay, InARightToLeftLanguageThePagesRunFromRightToLeft) {
    const std::string next = std::string("tap ") + HowToPlayScreen::NextButtonName;
    const struct {
        const char* locale;
        bool rightToLeft;
        std::vector<std::pair<std::string, int>> turns;  // a step and the page it leaves shown
    } languages[] = {
        {"en_US.UTF-8",
         false,
         {{"drag 450 500 100 500 0.3", 1},
          {"key right", 2},
          {next, 3},
          {"key left", 2},
          {"drag 100 500 450 500 0.3", 1}}},
        {"ar_EG.UTF-8",
         true,
         {{"drag 100 500 450 500 0.3", 1},
          {"key left", 2},
          {next, 3},
          {"key right", 2},
          {"drag 450 500 100 500 0.3", 1}}},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.locale);
        // Has to be set before the app starts, as the language is taken from it when none is
        // stored.
        locale = language.locale;
        OpenFromTheSettings("finger");
        EXPECT_EQ(Screen().RunsRightToLeft(), language.rightToLeft);
        const float nextX = Active(HowToPlayScreen::NextButtonName).WorldPosition().x;
        // The previous button is hidden on the first page, but its position can still be read
        // through the field.
        const float previousX = Screen().previousButton->WorldPosition().x;
        EXPECT_EQ(nextX < previousX, language.rightToLeft);
        EXPECT_EQ(Screen().dots.front()->WorldPosition().x > Screen().dots.back()->WorldPosition().x,
                  language.rightToLeft);
        // Two points equally far from the centre add up to twice its x, whichever of them is on
        // the left. The check therefore holds for both directions.
        EXPECT_NEAR(nextX + previousX, 2 * HudCentreX, 1e-4f) << "mirrored about the middle";
        // Each step goes on from the page the last one left. From page 0 the five turns show 1, 2,
        // 3, 2 and 1, so drags and keys are tried both ways and a reversed one fails at its own
        // step.
        for (const auto& [step, page] : language.turns) {
            Steps(step + "\nframes 1");
            EXPECT_EQ(Screen().CurrentPage(), page) << step;
        }
        // The order matters: the app is stopped before its statics are reset and its data folder
        // is removed. The new folder gives the next language a start without stored preferences,
        // so the locale decides again.
        StopApp();
        ProcessValues::ResetAll();
        std::filesystem::remove_all(dataDir);
        dataDir = FreshFolder();
    }
}

// 1280 × 720 shows the 9:16 column 405 pixels wide: a drag across a third of it turns the page.
TEST_F(HowToPlay, InALandscapeWindowADragIsMeasuredAgainstTheColumn) {
    OpenFromTheSettings("finger", 1280, 720);
    // The drag covers 140 pixels. A third of the 405 pixel column is 135, so the page turns; a
    // third of the whole 1280 pixel window would be about 427, and the same drag would fall short.
    Steps("drag 780 360 640 360 0.3\nframes 1");
    EXPECT_EQ(Screen().CurrentPage(), 1);
}

TEST_F(HowToPlay, AMouseUserSeesTheMouseAndReadsOfClicksAndTheWheel) {
    OpenFromTheSettings("mouse");
    EXPECT_EQ(Tip(),
              "Click any area of the picture to fill it with the chosen colour. Click it again with the same "
              "colour to clear it.");
    // Both hints exist on the page, and the pointer decides which one is active.
    EXPECT_TRUE(Shown().mouseHint->ActiveInHierarchy());
    EXPECT_FALSE(Shown().touchHint->ActiveInHierarchy());
    // The second page is checked too, as its gesture differs altogether: the wheel takes the place
    // of the pinch.
    Steps(std::string("tap ") + HowToPlayScreen::NextButtonName + "\nframes 1");
    EXPECT_EQ(Tip(), "Turn the mouse wheel to zoom in, and drag to move the picture.");
}

}  // namespace
}  // namespace tinta::testing
