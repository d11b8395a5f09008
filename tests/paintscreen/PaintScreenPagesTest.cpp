// Palette pages: swipe thresholds, the carousel in every mode, dots, footers and the shade panel.
#include <cmath>

#include "PaintScreenFixture.h"

namespace tinta::testing {
namespace {

// The pages of the current mode whose centre lies on the screen (the HUD's visible half width).
std::vector<int> VisiblePages(const std::vector<GameObject*>& pages) {
    // Indices come out in rising order. A page counts while its centre is less than 2.9 units from
    // x 100, so one exactly 2.9 away is left out.
    std::vector<int> visible;
    for (int i = 0; i < static_cast<int>(pages.size()); ++i)
        if (std::fabs(pages[i]->WorldPosition().x - 100) < 2.9f) visible.push_back(i);
    return visible;
}

struct SwipeCase {
    const char* what;
    float dx, dy;  // finger travel in pixels (540 × 960 screen)
    int page;      // page shown afterwards
    bool panelMoves;
};

TEST_F(PaintScreenTest, SwipesTurnPagesOnlyPastTheirThresholds) {
    // On 540 × 960 a fifth of the width is 108 px, a tenth of the height 96 px and a twenty-fifth
    // 38.4 px. The cases sit on either side of these limits: -108 turns nothing, -109 goes to page
    // 1. Page 23 after a swipe to the right is the wrap back from page 0.
    const SwipeCase cases[] = {
        {"exactly a fifth to the left", -108, 0, 0, false},
        {"just past a fifth to the left", -109, 0, 1, false},
        {"past a fifth to the right", 109, 0, 23, false},
        {"sideways but drifting a tenth of the height", -200, 96, 0, false},
        {"sideways, drifting just under a tenth", -200, 95, 1, false},
        {"exactly a twenty-fifth up", 0, 38.4f, 0, false},
        {"just past a twenty-fifth up", 0, 39, 0, true},
    };
    for (const SwipeCase& c : cases) {
        SCOPED_TRACE(c.what);
        OpenPaintScreen();
        Steps(Swipe(c.dx, c.dy) + "\nframes 1");
        EXPECT_EQ(paint->arrowCount, c.page);
        EXPECT_EQ(paint->animirajNaGore, c.panelMoves);
        // Each case gets a newly started app and an empty data directory, since state left by the
        // last one would shift its result.
        StopApp();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
    }
}

// 1280 × 720: the column runs from x 438 to 843, the pens at y 80; the picture lies above them.
TEST_F(PaintScreenTest, TheWheelOverThePaletteOrTheBarsBesideItTurnsPages) {
    OpenPaintScreen(1280, 720);
    const float zoom = Engine().rtCamera->orthographicSize;
    const struct {
        const char* what;
        const char* steps;
        int page;  // shown afterwards
    } turns[] = {
        {"towards the user over the pens", "wheel 640 80 -1", 1},
        {"away from the user over the left bar", "wheel 100 80 2", 23},
        {"a touchpad's halves over the right bar", "wheel 1200 60 -0.5\nwheel 1200 60 -0.5", 0},
        {"over the picture, which zooms instead", "wheel 640 400 2", 0},
        {"under the settings dialog", "tap SettingsButton\nwait 0.5\nwheel 640 80 -1", 0},
    };
    // The rows share one running app, so each starts from the page the last one left: 0 to 1, then
    // two back over 0 to 23, then two halves that add up to one step forward to 0. The dialog row
    // has to come last because it leaves the settings open.
    for (const auto& t : turns) {
        SCOPED_TRACE(t.what);
        Steps(std::string(t.steps) + "\nwait 1.6");
        EXPECT_EQ(paint->arrowCount, t.page);
    }
    EXPECT_NE(Engine().rtCamera->orthographicSize, zoom) << "the wheel over the picture still zooms";
}

struct CarouselCase {
    const char* mode;  // the chooser's mode button, or "" for pens mode
    int turns;         // > 0: right arrow, < 0: left arrow
    int page;
    int dots;
    const char* footer;
};

TEST_F(PaintScreenTest, PagesWrapBothWaysInEveryMode) {
    // The page is the number of turns modulo the mode's page count: 26 over 24 pages gives 2, 13
    // over 12 gives 1, 7 over 5 gives 2, and -1 gives the last page. A turn also replaces the
    // footer a mode shows on entry; in pens mode pages 22 and 23 have texts of their own.
    const CarouselCase cases[] = {
        {"", -1, 23, 24, "Colours from the picture"},
        {"", -2, 22, 24, "Recently used colours"},
        {"", 24, 0, 24, "Choose a colour"},
        {"", 26, 2, 24, "Choose a colour"},
        {"ShadesButton", -1, 11, 12, "Choose a colour"},
        {"ShadesButton", 13, 1, 12, "Choose a colour"},
        {"MyPalleteButton", -1, 4, 5, "Choose a colour"},
        {"MyPalleteButton", 7, 2, 5, "Choose a colour"},
    };
    for (const CarouselCase& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.turns));
        OpenPaintScreen();
        if (*c.mode) Steps(std::string("tap ColorPaletteChooserWrap\nwait 1.2\ntap ") + c.mode + "\nwait 1");
        // Picked after the mode switch, because the flags decide which list is on screen; pens
        // mode is the case where neither is set.
        const auto& pages = paint->MyPalleteModeBool ? paint->palletMyPallete
                            : paint->ShadesModeBool  ? paint->palletShades
                                                     : paint->palletCetke;
        const char* arrow = c.turns > 0 ? "tap RightArrowButton\nwait 0.4" : "tap LeftArrowButton\nwait 0.4";
        for (int i = 0; i < std::abs(c.turns); ++i) {
            Steps(arrow);
            // During a slide the leaving and the arriving page may both count; a third would mean
            // a page was left standing on the screen.
            EXPECT_LE(VisiblePages(pages).size(), 2u) << "after turn " << i;
        }
        Steps("wait 1.6");
        EXPECT_EQ(VisiblePages(pages), std::vector<int>{c.page});
        EXPECT_EQ(CurrentDot(), c.page);
        EXPECT_EQ(ShownDots(), c.dots);
        EXPECT_EQ(paint->footerText->text, c.footer);
        StopApp();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
    }
}

TEST_F(PaintScreenTest, ModeSwitchShowsTheModesFooterEvenOnTheRecentPage) {
    OpenPaintScreen();
    Steps("tap LeftArrowButton\nwait 0.3\ntap LeftArrowButton\nwait 1.6");
    ASSERT_EQ(paint->footerText->text, "Recently used colours");
    // Standard is chosen while pens mode is already on: the page stays at 22, yet the footer
    // becomes the mode's text instead of the recent page's.
    Steps("tap ColorPaletteChooserWrap\nwait 1.2\ntap StandardButton\nwait 1");
    EXPECT_EQ(paint->footerText->text, "Choose a colour");
    EXPECT_EQ(CurrentDot(), 22);
    Steps("tap ColorPaletteChooserWrap\nwait 1.2\ntap MyPalleteButton\nwait 1");
    EXPECT_EQ(paint->footerText->text, "Your own colours");
}

TEST_F(PaintScreenTest, ShadePanelGatesTheSwipesWhileItMovesAndWhileItIsUp) {
    OpenPaintScreen();
    Steps(Swipe(0, 100) + "\nframes 3");
    EXPECT_FALSE(paint->allowSwipeTopBottom);
    EXPECT_FALSE(paint->allowSwipeLeftRight);
    // 200 px is well past the 108 px limit, so it is the closed gate that must keep the page at 0.
    Steps(Swipe(-200, 0) + "\nframes 1");
    EXPECT_EQ(paint->arrowCount, 0) << "no page turn while the panel rises";

    Steps("wait 2");
    ASSERT_TRUE(paint->sliderVisible);
    EXPECT_TRUE(paint->scroller->ActiveSelf());
    EXPECT_NEAR(paint->testZaAnim->LocalPosition().y, palette::PanelUpY, 0.011f);
    // Up: sideways swipes are refused, the arrows still turn pages.
    Steps(Swipe(-200, 0) + "\nframes 1");
    EXPECT_EQ(paint->arrowCount, 0);
    Steps("tap RightArrowButton\nframes 1");
    EXPECT_EQ(paint->arrowCount, 1);

    Steps(Swipe(0, -100) + "\nwait 2");
    EXPECT_FALSE(paint->sliderVisible);
    EXPECT_NEAR(paint->testZaAnim->LocalPosition().y, palette::PanelDownY, 0.011f);
    EXPECT_TRUE(paint->allowSwipeLeftRight);
}

TEST_F(PaintScreenTest, OwnPaletteRefusesVerticalSwipesUntilThePanelMovesAgain) {
    OpenPaintScreen();
    Steps("tap ColorPaletteChooserWrap\nwait 1.2\ntap MyPalleteButton\nwait 1");
    // The same 100 px raise the panel in pens mode, being past 38.4 px; here the move must not
    // start.
    Steps(Swipe(0, 100) + "\nframes 1");
    EXPECT_FALSE(paint->animirajNaGore);
    EXPECT_FALSE(paint->pipetaGO->ActiveSelf());
}

TEST_F(PaintScreenTest, ModeButtonPutsARaisedPanelDownAtOnce) {
    OpenPaintScreen();
    Steps(Swipe(0, 100) + "\nwait 2");
    ASSERT_TRUE(paint->sliderVisible);
    // Checked one frame after the tap and with a tight comparison, so a panel that slid down over
    // time, as it may after a swipe, would fail here.
    Steps("tap ColorPaletteChooserWrap\nwait 1.2\ntap ShadesButton\nframes 1");
    EXPECT_FLOAT_EQ(paint->testZaAnim->LocalPosition().y, palette::PanelDownY);
    EXPECT_TRUE(paint->allowSwipeLeftRight);
    EXPECT_FALSE(paint->ShadesButton->GetComponent<BoxCollider>()->Enabled());
}

}  // namespace
}  // namespace tinta::testing
