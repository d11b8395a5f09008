#include <gtest/gtest.h>

#include <vector>

#include "paint/LineArt.h"
#include "paint/WhitePixels.h"
#include "platform/Math.h"

namespace tinta {
namespace {

TEST(LineArt, HardeningTurnsPixelsUpToTheThresholdBlack) {
    struct Case {
        uint8_t grey;
        float threshold;
        bool black;
    };
    // 204 / 255 = 0.8: black for the small screens' 0.85, kept for the large screens' 0.4.
    const Case cases[] = {{204, 0.85f, true}, {204, 0.4f, false}, {102, 0.4f, true},
                          {103, 0.4f, false}, {216, 0.85f, true}, {217, 0.85f, false}};
    for (const Case& c : cases) {
        std::vector<uint8_t> px = {c.grey, c.grey, c.grey, 90};
        LineArt::Harden(px, 4, c.threshold);
        const std::vector<uint8_t> expected =
            c.black ? std::vector<uint8_t>{0, 0, 0, 255} : std::vector<uint8_t>{c.grey, c.grey, c.grey, 90};
        EXPECT_EQ(px, expected) << int(c.grey) << " at " << c.threshold;
    }
}

TEST(LineArt, LabelsFourConnectedRegions) {
    // Rows bottom-up: a line column at x = 2 and a line row at y = 2 on the left; the two right
    // quarters meet only at a corner of the line pixels and stay apart.
    const char* rows[] = {"..#..", "..#..", "###.#", "..##.", "..#.."};
    std::vector<uint8_t> rgba;
    for (const char* row : rows)
        for (int x = 0; x < 5; ++x) {
            const uint8_t v = row[x] == '#' ? 0 : 255;
            rgba.insert(rgba.end(), {v, v, v, 255});
        }
    const LineArt art(5, 5, rgba);
    EXPECT_EQ(art.RegionCount(), 4);
    EXPECT_EQ(art.RegionAt(0, 0), art.RegionAt(1, 1));
    EXPECT_NE(art.RegionAt(0, 0), art.RegionAt(0, 3));
    EXPECT_NE(art.RegionAt(3, 2), art.RegionAt(4, 3));
    EXPECT_EQ(art.RegionAt(2, 0), -1);
    EXPECT_EQ(art.RegionAt(-1, 0), -1);
    EXPECT_EQ(art.RegionAt(0, 5), -1);
}

TEST(WhitePixels, CountsNearWhiteUpToTheLimit) {
    struct Case {
        int whitePixels;
        Color32 white;
        int expected;
    };
    const Case cases[] = {
        {20, {255, 255, 255, 0}, 20},
        {21, {255, 255, 255, 255}, 21},
        {100000, {251, 251, 251, 255}, 21},
        {30, {250, 251, 251, 255}, 0},
    };
    for (const Case& c : cases) {
        // White pixels spread over a big coloured image, some at its very end.
        std::vector<uint8_t> rgba(size_t(300000) * 4, 40);
        for (int i = 0; i < c.whitePixels; ++i) {
            const size_t at = (size_t(i) * 7919 + (i % 2 ? 299999 - i : 0)) % 300000;
            uint8_t* p = rgba.data() + at * 4;
            p[0] = c.white.r, p[1] = c.white.g, p[2] = c.white.b, p[3] = c.white.a;
        }
        EXPECT_EQ(CountNearWhitePixels(rgba, 4, MaxWhitePixelsLeft), c.expected) << c.whitePixels;
    }
    const std::vector<uint8_t> rgb = {251, 251, 251, 250, 251, 251};
    EXPECT_EQ(CountNearWhitePixels(rgb, 3, 20), 1);
}

}  // namespace
}  // namespace tinta
