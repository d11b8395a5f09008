#include <gtest/gtest.h>

#include <algorithm>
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

// The integer shortcuts must give exactly the float mean-grey test, above all at sums where float
// rounding decides (306 / 765 is exactly 0.4): every pixel whose sum lies near each threshold, through
// the hardening (both pixel sizes) and the line mask.
TEST(LineArt, IntegerGreyTestsMatchTheFloatMean) {
    auto floatMean = [](uint8_t r, uint8_t g, uint8_t b) {
        return (ToFloat(r) + ToFloat(g) + ToFloat(b)) / 3;
    };
    for (const float threshold : {LineArt::LineThreshold, 0.4f, 0.85f}) {
        const int near = int(threshold * 765);
        std::vector<uint8_t> rgba, rgb;
        for (int r = 0; r < 256; ++r)
            for (int g = 0; g < 256; ++g)
                for (int b = std::max(0, near - 3 - r - g); b <= std::min(255, near + 3 - r - g); ++b) {
                    rgba.insert(rgba.end(), {uint8_t(r), uint8_t(g), uint8_t(b), 7});
                    rgb.insert(rgb.end(), {uint8_t(r), uint8_t(g), uint8_t(b)});
                }
        std::vector<uint8_t> hardRgba = rgba, hardRgb = rgb;
        LineArt::Harden(hardRgba, 4, threshold);
        LineArt::Harden(hardRgb, 3, threshold);
        const LineArt art(int(rgba.size() / 4), 1, rgba);
        const LineArt::GreyThreshold test(threshold);
        int mismatches = 0;
        for (size_t i = 0; i < rgba.size() / 4; ++i) {
            const uint8_t* p = &rgba[i * 4];
            const bool dark = floatMean(p[0], p[1], p[2]) <= threshold;
            const bool line = floatMean(p[0], p[1], p[2]) <= LineArt::LineThreshold;
            const std::vector<uint8_t> want =
                dark ? std::vector<uint8_t>{0, 0, 0, 255} : std::vector<uint8_t>{p[0], p[1], p[2], 7};
            mismatches += std::vector<uint8_t>(&hardRgba[i * 4], &hardRgba[i * 4 + 4]) != want;
            mismatches += std::vector<uint8_t>(&hardRgb[i * 3], &hardRgb[i * 3 + 3]) !=
                          std::vector<uint8_t>(want.begin(), want.begin() + 3);
            mismatches += art.IsLine(int(i), 0) != line;
            mismatches += test.AtMost(p[0], p[1], p[2]) != dark;
        }
        EXPECT_EQ(mismatches, 0) << "threshold " << threshold;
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
