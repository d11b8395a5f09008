// Taps on a line or on a region too small for the finger fill the smallest region within reach.
#include <gtest/gtest.h>

#include "core/StoredKeys.h"
#include "paint/FillJournal.h"
#include "paint/JournalReplay.h"
#include "paint/PaintFixture.h"
#include "paint/RegionReach.h"

namespace tinta::testing {
namespace {

// A page of `width` × `height` with black rectangles [x0, x1) × [y0, y1).
struct Page {
    int width, height;
    std::vector<uint8_t> rgba = std::vector<uint8_t>(size_t(width) * height * 4, 255);

    Page& Ink(int x0, int y0, int x1, int y1, uint8_t grey = 0) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) std::fill_n(rgba.begin() + (ptrdiff_t(y) * width + x) * 4, 3, grey);
        return *this;
    }
    // A one-pixel frame around the clear box [x0, x1) × [y0, y1).
    Page& Box(int x0, int y0, int x1, int y1) {
        return Ink(x0 - 1, y0 - 1, x1 + 1, y0)
            .Ink(x0 - 1, y1, x1 + 1, y1 + 1)
            .Ink(x0 - 1, y0, x0, y1)
            .Ink(x1, y0, x1 + 1, y1);
    }
};

TEST(RegionReach, ChoosesTheSmallestRegionInReachOfALineOrATinyRegion) {
    // A line at x = 120 … 121 between a large left part and a smaller right part; in the right part a
    // box of 10 × 10, a blob of ink with one clear pixel inside (a speck) and a bar of thick ink.
    Page page{200, 100};
    page.Ink(120, 0, 122, 100).Box(141, 41, 151, 51).Ink(125, 20, 128, 23).Ink(126, 21, 127, 22, 255);
    page.Ink(160, 70, 190, 90);
    const LineArt art(page.width, page.height, page.rgba);
    const int left = art.RegionAt(50, 50), right = art.RegionAt(180, 20), box = art.RegionAt(145, 45);
    const int speck = art.RegionAt(126, 21);
    ASSERT_TRUE(left >= 0 && right >= 0 && box >= 0 && speck >= 0);
    ASSERT_GT(art.RegionArea(left), art.RegionArea(right));

    struct Case {
        const char* what;
        int x, y;
        TapReach reach;
        int region;  // the region the seed lies in
    };
    const Case cases[] = {
        {"a large region keeps its tap", 50, 50, {5, 1}, left},
        {"on the line, the smaller side", 120, 80, {3, 1}, right},
        {"on the box's frame, the box", 140, 45, {5, 1}, box},
        {"in the box, which a finger can aim at", 145, 45, {20, 1}, box},
        {"in the box, too small to aim at from afar: the smallest in reach", 145, 45, {20, 4}, box},
        {"beside the box, in a region the finger can hit", 138, 45, {5, 1}, right},
        {"a speck is passed over", 125, 21, {3, 1}, right},
        {"zoomed in, the speck is seen", 125, 21, {3, 0.05f}, speck},
    };
    for (const Case& c : cases) {
        const TapSeed seed = ReachedSeed(art, c.x, c.y, c.reach);
        EXPECT_EQ(art.RegionAt(seed.x, seed.y), c.region) << c.what;
    }
    // Deep in thick ink nothing is in reach: the tap stays where it was.
    const TapSeed inInk = ReachedSeed(art, 175, 80, {3, 1});
    EXPECT_EQ(inInk.x, 175);
    EXPECT_EQ(inInk.y, 80);
}

// A page of 1024² with a small box on the line between two halves.
class SmallRegions : public PaintTest {
protected:
    static constexpr int Picture = 2;
    SmallRegions() {
        Page page{1024, 1024};
        page.Ink(600, 0, 604, 1024).Box(560, 500, 580, 520);
        WriteFile(root / "assets/Images" / "2.png", EncodePng(1024, 1024, 4, page.rgba));
        session.textureNum = Picture;
    }
    // A tap a number of screen pixels right of a texture point.
    void TapNear(float u, float v, float right = 0) {
        const Vec2 at = PlaneScreenPoint(u, v);
        Step("tap-at " + std::to_string(at.x + right) + " " + std::to_string(at.y));
        runner->Wait(0.1);
        logic->History().Finish();
    }
    static float U(int x) { return (x + 0.5f) / 1024; }
};

TEST_F(SmallRegions, ATapOnTheBorderOfATinyBoxFillsTheBoxAtEveryZoom) {
    Open();
    logic->fill_color = Red;
    TapNear(U(559), U(510));  // on the box's left frame, seen whole
    EXPECT_EQ(PixelAt(U(570), U(510)), Red);
    EXPECT_EQ(PixelAt(U(100), U(510)), White);

    // Zoomed in the box is large, and a tap inside it near its frame stays in it; a tap on the frame
    // still picks the box over the half around it.
    logic->fill_color = Blue;
    logic->rtCamera->orthographicSize = 1;
    logic->plane->SetLocalPosition({-0.6f, 0, 0});
    TapNear(U(561), U(510));
    EXPECT_EQ(PixelAt(U(570), U(510)), Blue);
    EXPECT_EQ(PixelAt(U(100), U(510)), White);
    logic->fill_color = Red;
    TapNear(U(580), U(505));  // the right frame
    EXPECT_EQ(PixelAt(U(570), U(510)), Red);
    EXPECT_EQ(PixelAt(U(100), U(510)), White);
}

TEST_F(SmallRegions, ATapOnALineFillsTheSmallerSideAndTheJournalKeepsWhatWasFilled) {
    Open();
    logic->fill_color = Red;
    TapNear(U(603), U(200));  // the right pixel of the line: the right half is the smaller
    EXPECT_EQ(PixelAt(U(800), U(200)), Red);
    EXPECT_EQ(PixelAt(U(300), U(200)), White);
    // The journal's record lies inside the filled region, so a replay fills it at any zoom.
    const Texture& plane = Plane();
    const std::vector<uint8_t> bytes(plane.Bytes().begin(), plane.Bytes().end());
    const auto journal = FillJournal(Data()).Read(stored::JournalPath(Data(), Picture));
    ASSERT_TRUE(journal);
    EXPECT_TRUE(ReplayJournal(*logic->originalColors, logic->originalColors->Pixels(), journal->records) ==
                bytes);
}

}  // namespace
}  // namespace tinta::testing
