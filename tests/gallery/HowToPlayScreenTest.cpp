// "How to play" from the settings: the tutorial's lessons as pages, turned by the buttons, a sideways
// drag or the arrow keys, worded for the pointer the user has, and left for the screen below.
#include "GalleryFixture.h"
#include "core/ui/TutorialHint.h"
#include "gallery/HowToPlayScreen.h"
#include "platform/text/TextMesh.h"

namespace tinta::testing {
namespace {

class HowToPlay : public GalleryTest {
protected:
    void OpenFromTheSettings(const std::string& pointer) {
        OpenApp();
        Steps("pointer " + pointer + "\ntap SettingsButton\nwait 0.5\ntap TutorialButton\nwait 0.3");
        ASSERT_EQ(Screens().ActiveScreen(), screens::Tutorial);
    }
    HowToPlayScreen& Screen() const { return ScreenComponent<HowToPlayScreen>(screens::Tutorial); }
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
        EXPECT_TRUE(Screen().dots[i]->GetChild(0)->ActiveSelf());
        EXPECT_EQ(Screen().nextLabel->text, i + 1 < std::size(tips) ? "Next" : "Got it!");
        for (size_t other = 0; other < Screen().pages.size(); ++other)
            if (other != i) {
                EXPECT_FALSE(Screen().pages[other].root->ActiveSelf()) << other;
            }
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
    Steps("drag 100 500 450 500 0.3\nkey left");
    EXPECT_EQ(Screen().CurrentPage(), 0) << "and it stops at the first";
    Steps("key right\nkey back\nframes 1");
    EXPECT_EQ(Screens().ActiveScreen(), screens::Library);
    Steps("tap TutorialButton\nframes 1");
    EXPECT_EQ(Screen().CurrentPage(), 0);
}

TEST_F(HowToPlay, AMouseUserSeesTheMouseAndReadsOfClicksAndTheWheel) {
    OpenFromTheSettings("mouse");
    EXPECT_EQ(Tip(),
              "Click any area of the picture to fill it with the chosen colour. Click it again with the same "
              "colour to clear it.");
    EXPECT_TRUE(Shown().mouseHint->ActiveInHierarchy());
    EXPECT_FALSE(Shown().touchHint->ActiveInHierarchy());
    Steps(std::string("tap ") + HowToPlayScreen::NextButtonName + "\nframes 1");
    EXPECT_EQ(Tip(), "Turn the mouse wheel to zoom in, and drag to move the picture.");
}

}  // namespace
}  // namespace tinta::testing
