/*
 * Tests that a patterned fill gives line art times colour times pattern shade, and that colours
 * choose their patterns by hue. The first test recomputes each inner pixel in floating point from
 * the untouched page and compares it with what FillRegion wrote, on an opaque grey page and on one
 * with a tinted pixel. The second needs only PatternForColour.
 */
#include "paint/FillPattern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

#include "paint/LineArt.h"
#include "paint/RegionFill.h"

namespace tinta {
namespace {

// A 48 × 48 page: a ring of line around a soft grey band, so a fill meets greys other than white.
std::vector<uint8_t> Page(bool tinted) {
    constexpr int Size = 48;
    std::vector<uint8_t> rgba(Size * Size * 4);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            uint8_t* p = rgba.data() + (y * Size + x) * 4;
            const bool line = x == 0 || y == 0 || x == Size - 1 || y == Size - 1;
            // The line test comes first, so column 0 is black and the grey band covers columns 1
            // to 7.
            const uint8_t v = line ? 0 : x < 8 ? 150 : 255;
            p[0] = v, p[1] = v, p[2] = v, p[3] = 255;
            // One pixel with unequal channels and half alpha is enough to make GreyOpaque false
            // for the whole page.
            if (tinted && x == 20 && y == 20) p[0] = 200, p[3] = 128;
        }
    return rgba;
}

TEST(FillPattern, FillKeepsLineArtTimesColourTimesPatternWithinOneStep) {
    const Color fills[] = {{0.9f, 0.1f, 0.1f, 1}, {0.2f, 0.6f, 0.9f, 1}, {0.6f, 0.2f, 0.8f, 1}};
    for (const bool tinted : {false, true}) {
        const std::vector<uint8_t> page = Page(tinted);
        const LineArt art(48, 48, page);
        ASSERT_EQ(art.GreyOpaque(), !tinted);
        for (const Color& fill : fills) {
            const FillPattern pattern = PatternForColour(fill);
            // A colour without a pattern would leave nothing to mark and make the count below
            // fail.
            ASSERT_NE(pattern, FillPattern::None);
            std::vector<uint8_t> ours = page;
            FillRegion(art, ours, 24, 24, fill, FillShading::Multiply, pattern);
            int worst = 0, marked = 0;
            for (int y = 1; y < 47; ++y)
                for (int x = 1; x < 47; ++x) {
                    const size_t i = (static_cast<size_t>(y) * 48 + x) * 4;
                    // The shade is looked up by page position, not by distance from the tapped
                    // point; 255 leaves the pixel unmarked.
                    const float shade = PatternShade(pattern, x, y) / 255.0f;
                    marked += shade < 1;
                    const float channel[] = {fill.r, fill.g, fill.b};
                    for (int c = 0; c < 3; ++c) {
                        const float exact = page[i + c] * channel[c] * shade;
                        // Half a step is taken off for rounding: 127.4 stored as 127 counts 0,
                        // 127.6 stored as 127 counts 1, and an error above 1.5 would count 2 and
                        // fail.
                        worst = std::max(worst,
                                         static_cast<int>(std::ceil(std::abs(exact - ours[i + c]) - 0.5f)));
                    }
                    // Alpha takes the fill's alpha but no pattern shade, so the tinted pixel keeps
                    // 128.
                    EXPECT_EQ(ours[i + 3], static_cast<uint8_t>(std::lround(page[i + 3] * fill.a)));
                }
            EXPECT_LE(worst, 1) << "tinted " << tinted;
            // 2116 inner pixels divided by 20 is 105, so at least 106 must be shaded.
            EXPECT_GT(marked, 46 * 46 / 20) << "the pattern shows";
        }
    }
}

TEST(FillPattern, HueFamiliesTakeDifferentPatternsAndGreysNone) {
    const Color family[] = {{0.9f, 0.1f, 0.1f, 1}, {1, 0.55f, 0.1f, 1},   {1, 0.9f, 0.1f, 1},
                            {0.2f, 0.7f, 0.3f, 1}, {0.1f, 0.8f, 0.8f, 1}, {0.1f, 0.4f, 0.9f, 1},
                            {0.5f, 0.2f, 0.8f, 1}, {0.95f, 0.4f, 0.7f, 1}};
    std::set<FillPattern> seen;
    for (const Color& c : family) seen.insert(PatternForColour(c));
    // Two hues sharing a pattern would make the set smaller than eight. None is checked
    // separately, since it could be one of eight different values.
    EXPECT_EQ(seen.size(), std::size(family));
    EXPECT_EQ(seen.count(FillPattern::None), 0u);
    // The last colour is slightly green, and a spread of 0.02 between channels must still count as
    // grey.
    for (const Color& grey : {Color{1, 1, 1, 1}, Color{0, 0, 0, 1}, Color{0.5f, 0.52f, 0.5f, 1}})
        EXPECT_EQ(PatternForColour(grey), FillPattern::None);
}

}  // namespace
}  // namespace tinta
