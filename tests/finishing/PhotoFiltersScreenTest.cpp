/*
 * Drives the filters screen of the headless app through filter choice, composition, strip
 * movement, saving and leaving. The fixture prepares a red and blue colouring on disk and opens
 * the screen on it; a test then acts by scripted input or by calling the screen directly, runs
 * frames so that the composition is redrawn, and reads back scene state, rendered pixels or stored
 * files. Picture, work and dialog selection live in static members of the control classes, so a
 * test that sets them must also put them right before its next step depends on them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FinishingFixture.h"
#include "HeldDelivery.h"
#include "core/KonstanteZaMenjanje.h"
#include "core/PicturePlane.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/GameObject.h"

namespace tinta::testing {
namespace {

constexpr int Picture = 4;

class PhotoFiltersTest : public FinishingTest {
protected:
    // The order matters: the colouring is written through the engine's data folder, so the app
    // must run first, and the files must be there before the screen opens on them.
    void SetUp() override {
        StartFinishingApp();
        PrepareColouring(Picture);
        ShowFilters(Picture);
    }
    SpriteRenderer& Layer(GameObject* object) { return *object->GetComponent<SpriteRenderer>(); }
    // The composed image at the pixel (x, y) of the 1024² render target.
    Color32 Composed(int x, int y) {
        // Pixels are stored row by row, so (200, 300) at width 1024 is index 300 * 1024 + 200 =
        // 307400.
        const Texture& target = *Filters().myRenderTexture;
        return target.GetPixels32()[static_cast<size_t>(y) * target.Width() + x];
    }
    // Clicks by name instead of tapping a place on the screen, so filters scrolled out of the
    // strip's view can be chosen too. The frame afterwards redraws the composition.
    void Choose(int filter) {
        Filters().ClickOn("Filter" + std::to_string(filter));
        runner->Frames(1);
    }
    float StripX() { return Filters().Container->LocalPosition().x; }
    void PlaceStrip(float x) {
        GameObject& strip = *Filters().Container;
        strip.SetLocalPosition({x, strip.LocalPosition().y, 0});
    }
};

TEST_F(PhotoFiltersTest, EachFilterSetsOverlayBlendModeAndOutline) {
    struct Case {
        int filter;
        bool overlay;
        BlendMode mode;
        bool outline;
    };
    // One screen goes through the rows in turn, so each row also checks that the state of the row
    // before is undone; the closing filter 0 must switch off the overlay left by 14.
    const Case cases[] = {
        {0, false, BlendMode::Normal, false}, {1, true, BlendMode::Multiply, false},
        {5, true, BlendMode::Screen, false},  {10, true, BlendMode::Multiply, true},
        {12, true, BlendMode::Color, false},  {14, true, BlendMode::Screen, false},
        {0, false, BlendMode::Normal, false},
    };
    PhotoFiltersScreen& screen = Filters();
    for (const Case& c : cases) {
        SCOPED_TRACE("filter " + std::to_string(c.filter));
        Choose(c.filter);
        SpriteRenderer& overlay = Layer(screen.spriteMask);
        EXPECT_EQ(overlay.Enabled(), c.overlay);
        // Filter 0 has no overlay, and its resource number would be -1. The others are shifted by
        // one: filter 5 uses resource 4.
        if (c.overlay) {
            EXPECT_EQ(overlay.texture, Textures(*engine).Get(stored::PhotoEffectsResource(c.filter - 1)));
            EXPECT_EQ(overlay.blendMode, c.mode);
        }
        EXPECT_EQ(screen.spriteOutline->ActiveSelf(), c.outline);
        // Child i of the holder belongs to filter i, and its frame lies two levels deeper.
        // Checking the whole row catches a former choice that keeps its highlight.
        for (int i = 0; i < screen.filterHolder->ChildCount(); ++i) {
            const Color tint = Layer(screen.filterHolder->GetChild(i)->GetChild(0)->GetChild(0)).tint;
            const Color expected = i == c.filter ? PhotoFiltersScreen::SelectedFrame : Color{1, 1, 1, 1};
            EXPECT_EQ(tint, expected) << i;
        }
    }
}

TEST_F(PhotoFiltersTest, CompositionShowsPlainPictureOrOverlayWithOutline) {
    // Filters 0 to 14 make fifteen entries.
    EXPECT_GE(Filters().filterHolder->ChildCount(), 15);
    Choose(0);
    EXPECT_EQ(Composed(200, 300), Red);
    // x 508 is inside the black line (500 to 523) but still left of the colour border at 512, so
    // it is red until the outline covers it.
    EXPECT_EQ(Composed(LineX0 + 8, 300), Red) << "no outline without filter 10";
    EXPECT_EQ(Composed(800, 700), Blue);

    Choose(10);
    EXPECT_EQ(Composed(LineX0 + 8, 300), Black) << "the outline lies over the wood";
    const Color32 wood = Composed(200, 300);
    EXPECT_LT(wood.r, 255) << "the wood darkens the picture";
    // Multiplying leaves a channel of 0 at 0, so the blue of a pure red pixel cannot rise whatever
    // the wood's colour is.
    EXPECT_EQ(wood.b, 0);
}

TEST_F(PhotoFiltersTest, SavedWorkIsTheCompositionAsShown) {
    Steps("tap Filter4\nframes 1");
    // Taken before saving, because the save leaves this screen.
    const std::vector<Color32> shown = Filters().myRenderTexture->GetPixels32();
    SaveWork();
    int width = 0;
    const std::vector<Color32> saved = StoredPixels(stored::FinishedPath(engine->Data(), Picture, 0), &width);
    EXPECT_EQ(width, PhotoFiltersScreen::CompositionEdge);
    EXPECT_TRUE(saved == shown);
    EXPECT_NE(saved[0], Red) << "the vignette darkens the corners";
    // The fallback -1 tells a missing key from work index 0.
    EXPECT_EQ(engine->Prefs().GetInt(keys::ImageNumForShare, -1), 0);
}

// The overlay of a filter still being delivered: the filter is chosen at once, its overlay shows
// when it comes, and a work saved meanwhile is written with it, not without it.
TEST_F(PhotoFiltersTest, AnOverlayOnItsWayShowsWhenItComesAndTheWorkWaitsForIt) {
    auto delivery = std::make_shared<HeldDelivery>();
    // Resource 3 is the overlay of filter 4. The delivery must be in place before that filter is
    // chosen.
    delivery->held = {"photoEffects/3.png"};
    engine->SetAssetDelivery(delivery);
    Choose(4);
    EXPECT_EQ(Filters().SelectedFilter(), 4);
    EXPECT_FALSE(Layer(Filters().spriteMask).Enabled());
    // This waits longer than the 0.4 s in which an ordinary save reaches the share screen, so
    // still being here means the save is held back.
    Steps("tap ShareButton\nwait 0.5");
    EXPECT_NE(Screens().ActiveScreen(), screens::Share);
    EXPECT_FALSE(WorkExists(Picture, 0));

    // The engine shares this delivery object, so emptying the list releases the overlay. Share is
    // not tapped again: the waiting save has to finish by itself.
    delivery->held.clear();
    Steps("wait 0.5");
    EXPECT_TRUE(Layer(Filters().spriteMask).Enabled());
    EXPECT_EQ(Layer(Filters().spriteMask).texture, Textures(*engine).Get(stored::PhotoEffectsResource(3)));
    ASSERT_EQ(Screens().ActiveScreen(), screens::Share);
    int width = 0;
    const std::vector<Color32> saved = StoredPixels(stored::FinishedPath(engine->Data(), Picture, 0), &width);
    // Pixels come back empty when the file is missing, so this must stop the test before the first
    // one is read.
    ASSERT_FALSE(saved.empty());
    EXPECT_NE(saved[0], Red) << "the vignette darkens the corners";
}

TEST_F(PhotoFiltersTest, StripScrollsAnOffCentreFilterIn) {
    struct Case {
        float stripX;  // strip position before the tap
        int filter;
        bool dragged;
        float target;  // strip position afterwards; NAN: no scroll
    };
    // Places are 105 units apart, and a filter's offset in the view is 105 * filter + stripX.
    // Filter 4 from 0 is at 420 and goes to the third place, 210, hence -210; filter 2 from -315
    // is at -105 and goes to the second, 105, hence -105.
    const Case cases[] = {
        {0, 3, false, NAN},        // fourth place, right of centre but within the margin
        {0, 4, false, -210},       // fifth place: becomes the third
        {-630, 12, false, -1050},  // right of the view
        {-315, 2, false, -105},    // left of the view: becomes the second
        {-1050, 14, false, NAN},   // the last filters never scroll
        {0, 4, true, NAN},         // not while the strip is dragged
    };
    PhotoFiltersScreen& screen = Filters();
    for (const Case& c : cases) {
        SCOPED_TRACE("filter " + std::to_string(c.filter) + " from " + std::to_string(c.stripX));
        PlaceStrip(c.stripX);
        // Both flags are set afresh so that no case inherits a scroll or a drag. No frame runs
        // after the click, so the target is read before the strip moves.
        screen.translateLeft = false;
        screen.dragged = c.dragged;
        screen.ClickOnFilter(c.filter);
        EXPECT_EQ(screen.translateLeft, !std::isnan(c.target));
        if (!std::isnan(c.target)) {
            EXPECT_FLOAT_EQ(screen.newPosition, c.target);
        }
    }
}

// Thirty frames are half a second, 100 units at this speed. The whole way of 210 units takes 63
// frames, so the 70 run here are enough to arrive.
TEST_F(PhotoFiltersTest, StripMovesAtItsSpeedAndStopsAtTheTarget) {
    Steps("tap Filter4");
    ASSERT_TRUE(Filters().translateLeft);
    const float start = StripX();
    runner->Frames(30);
    EXPECT_NEAR(start - StripX(), 100, 0.5f) << "200 units a second";
    runner->Frames(40);
    EXPECT_FALSE(Filters().translateLeft);
    EXPECT_NEAR(StripX(), -210, PhotoFiltersScreen::StripArrival);
}

TEST_F(PhotoFiltersTest, DragMovesTheStripAndItsEndCancelsAPendingScroll) {
    Steps("tap Filter4");
    // A finger drag across the strip, right to left.
    Steps("drag 400 259 200 259 0.3");
    EXPECT_TRUE(Filters().dragged);
    const float dropped = StripX();
    // The pending scroll alone would cover only about 60 units in the 0.3 s of the drag, so
    // passing -150 shows that the finger moved the strip.
    EXPECT_LT(dropped, -150);
    Steps("wait 0.25");
    EXPECT_FALSE(Filters().dragged);
    EXPECT_FALSE(Filters().translateLeft);
    // A scroll still pending would move the strip some 33 units in ten frames.
    runner->Frames(10);
    EXPECT_FLOAT_EQ(StripX(), dropped);
}

TEST_F(PhotoFiltersTest, WheelMovesTheStripWithinItsEnds) {
    Steps("wheel 270 259 -1");
    const float step = StripX();
    EXPECT_LT(step, 0) << "towards the user brings the later filters in";
    Steps("wheel 270 259 -1");
    // The step is measured, not fixed here; a second notch has to add the same amount again.
    EXPECT_FLOAT_EQ(StripX(), 2 * step);
    Steps("wheel 270 800 -1");  // above the strip
    EXPECT_FLOAT_EQ(StripX(), 2 * step);
    // A hundred notches overshoot on purpose, so the strip is held at its far end, and one more
    // must not move it. The same number back must stop at 0.
    Steps("wheel 270 259 -100");
    const float end = StripX();
    Steps("wheel 270 259 -1");
    EXPECT_FLOAT_EQ(StripX(), end) << "the drag's far end";
    Steps("wheel 270 259 100");
    EXPECT_FLOAT_EQ(StripX(), 0);
    Steps("wait 0.25");
    EXPECT_FALSE(Filters().dragged) << "the strip's own movement resumes as after a drag";
}

// 1280 × 720 shows the 9:16 column from x 438 to 843, the strip at y 194.
TEST_F(PhotoFiltersTest, InALandscapeWindowTheWheelOverTheBarsBesideTheStripMovesIt) {
    // x 100 and x 1200 lie on either side of the column, so only the height decides whether the
    // wheel reaches the strip.
    Steps("resize 1280x720\nwheel 100 194 -1");
    const float step = StripX();
    EXPECT_LT(step, 0);
    Steps("wheel 1200 194 -1");
    EXPECT_FLOAT_EQ(StripX(), 2 * step);
    Steps("wheel 100 600 -1");  // beside the picture
    EXPECT_FLOAT_EQ(StripX(), 2 * step);
}

TEST_F(PhotoFiltersTest, WorkNumbersFollowTheFirstFreeIndexOrTheReopenedWork) {
    // Expects the share screen to be up, so a first save has to come before it.
    const auto again = [&] {
        Steps("key back\nframes 1");  // share screen → filters
        SaveWork();
    };
    SaveWork();
    again();
    EXPECT_TRUE(WorkExists(Picture, 0));
    EXPECT_TRUE(WorkExists(Picture, 1));

    // Work 1 reopened from My works, finished with another filter.
    ScreensControl::fromMyWorks = true;
    // The index of the work to overwrite: with the flag above set, the save goes to work 1 and not
    // to the free index 2.
    ScreensControl::textureNumFromMyWorks = 1;
    const auto before = StoredPixels(stored::FinishedPath(engine->Data(), Picture, 1));
    Steps("key back\nframes 1");
    Filters().ClickOn("Filter5");
    SaveWork();
    EXPECT_FALSE(WorkExists(Picture, 2));
    EXPECT_FALSE(StoredPixels(stored::FinishedPath(engine->Data(), Picture, 1)) == before);
    EXPECT_EQ(engine->Prefs().GetInt(keys::ImageNumForShare, -1), 2) << "the key still holds the free index";

    ScreensControl::fromMyWorks = false;
    // Deleting work 0 while work 1 remains leaves a gap, which tells the first free index (0) from
    // the one after the last work (2).
    ASSERT_TRUE(engine->Data().Delete(stored::FinishedPath(engine->Data(), Picture, 0)));
    again();
    EXPECT_TRUE(WorkExists(Picture, 0)) << "the first free index again";
    EXPECT_FALSE(WorkExists(Picture, 2));
}

TEST_F(PhotoFiltersTest, SecondTapOnShareWhileSavingSavesOnce) {
    // No wait stands between the taps, so the second comes while the first save is under way; a
    // second save would take index 1.
    Steps("tap ShareButton\ntap ShareButton\nwait 0.4");
    EXPECT_TRUE(WorkExists(Picture, 0));
    EXPECT_FALSE(WorkExists(Picture, 1));
}

TEST_F(PhotoFiltersTest, MissingFolderIsMadeRatherThanLosingTheWork) {
    ASSERT_TRUE(engine->Data().DeleteFolder(stored::FinishedFolder(engine->Data(), Picture)));
    SaveWork();
    EXPECT_TRUE(WorkExists(Picture, 0));
}

// A progress file that a failed write left stale (here: broken) does not decide what is finished.
TEST_F(PhotoFiltersTest, CompositionTakesTheColouringOnThePlaneNotTheSavedFile) {
    // Going back opens the paint screen, which puts the colouring on the plane. The files may be
    // spoilt only after that, or there would be nothing good to take.
    Steps("key back\nwait 0.5");
    const std::vector<uint8_t> broken{0x89, 'P', 'N', 'G', 1, 2, 3};
    ASSERT_TRUE(engine->Data().Write(stored::ProgressPath(engine->Data(), Picture), broken));
    engine->Data().Delete(stored::OriginalPath(engine->Data(), Picture));
    ShowFilters(Picture);
    const auto shown = Layer(Filters().spriteColored).texture;
    const auto plane = Filters().paintControl->Colouring();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(plane, nullptr);
    // Different objects with equal pixels: both checks are needed to prove a copy.
    EXPECT_NE(shown, plane) << "a copy: later fills must not reach the finished work";
    EXPECT_EQ(shown->GetPixels32(), plane->GetPixels32());
    // The outline must be there even though the stored line art has been deleted.
    EXPECT_NE(Layer(Filters().spriteOutline).texture, nullptr);
}

TEST_F(PhotoFiltersTest, BackReopensThePictureFromTheLibrary) {
    ScreensControl::fromMyWorks = true;
    DialogsControl::dialogActive = true;
    Steps("key back\nframes 1");
    EXPECT_EQ(Screens().ActiveScreen(), screens::Filters) << "a dialog takes the back key";
    // The flag is static and blocks leaving until it is cleared, so the tap below depends on this
    // line.
    DialogsControl::dialogActive = false;
    Steps("tap BackButton\nframes 1");
    EXPECT_EQ(Screens().ActiveScreen(), screens::Paint);
    EXPECT_FALSE(ScreensControl::fromMyWorks);
    EXPECT_EQ(ScreensControl::textureNum, Picture);
}

TEST_F(PhotoFiltersTest, CreditButtonsOpenTheMusicLinks) {
    Steps("tap MusicAuthorButton\ntap CCAtribution");
    const std::vector<std::string> expected{"url:" + std::string(KonstanteZaMenjanje::aboutAppLinkDoAutora),
                                            "url:" + std::string(KonstanteZaMenjanje::aboutAppLinkDoLicence)};
    std::vector<std::string> urls;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The host's other calls are passed over, and the order of the links counts.
    for (const std::string& call : host->calls)
        if (call.rfind("url:", 0) == 0) urls.push_back(call);
    EXPECT_EQ(urls, expected);
}

}  // namespace
}  // namespace tinta::testing
