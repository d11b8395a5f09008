/*
 * Checks FillRegion byte for byte against ReferenceQueueFill, a fill that works on float colours.
 * The tests draw small pictures from text, prepare a LineArt from each, fill a copy of the pixels
 * and inspect the result. The parameterised suite runs the shared cases through both shading modes
 * and also checks the rectangle from TappedRegionBounds. The single tests cover a diagonal line,
 * where the two fills differ, then repainting, coloured art and refused calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "paint/LineArt.h"
#include "paint/ReferenceQueueFill.h"
#include "paint/RegionFill.h"

namespace tinta {
namespace {

// A picture drawn as text, first line on top: '#' line (black), '.' white, 'g' mid grey (128, not a
// line), 's' a soft edge just above the line threshold (80 of 255 = 0.31), 'd' just below (76).
struct Drawing {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// Rows are flipped on the way in, because the first text line is the top while y counts from the
// bottom: with 3 rows, row 0 is stored at y = 3 - 1 - 0 = 2. The list must not be empty, and every
// row must be as long as the first, which alone sets the width.
Drawing Draw(const std::vector<std::string>& rows) {
    Drawing d;
    d.height = int(rows.size());
    d.width = int(rows[0].size());
    d.rgba.resize(size_t(d.width) * d.height * 4);
    for (int row = 0; row < d.height; ++row)
        for (int x = 0; x < d.width; ++x) {
            const char c = rows[row][x];
            const uint8_t v = c == '#' ? 0 : c == 'g' ? 128 : c == 's' ? 80 : c == 'd' ? 76 : 255;
            uint8_t* p = d.rgba.data() + (size_t(d.height - 1 - row) * d.width + x) * 4;
            p[0] = p[1] = p[2] = v;
            p[3] = 255;
        }
    return d;
}

std::vector<Color> ToFloats(const std::vector<uint8_t>& rgba) {
    std::vector<Color> out(rgba.size() / 4);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = ToColor({rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2], rgba[i * 4 + 3]});
    return out;
}

// Rounding back to bytes lets the float result be compared exactly with the byte image FillRegion
// writes.
std::vector<uint8_t> ToBytes(const std::vector<Color>& pixels) {
    std::vector<uint8_t> out(pixels.size() * 4);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const Color32 c = ToColor32(pixels[i]);
        out[i * 4] = c.r, out[i * 4 + 1] = c.g, out[i * 4 + 2] = c.b, out[i * 4 + 3] = c.a;
    }
    return out;
}

std::vector<uint8_t> Reference(const Drawing& d, const std::vector<uint8_t>& canvas, int x, int y, Color fill,
                               bool shadingOnly = false) {
    std::vector<Color> pixels = ToFloats(canvas);
    testing::ReferenceQueueFill(pixels, ToFloats(d.rgba), d.width, d.height, x, y, fill, shadingOnly);
    return ToBytes(pixels);
}

struct FillCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::pair<int, int>> taps;  // (x, y), y from the bottom
};

// In HoleInARing the tap at (3, 3) lands on the lone line pixel in the middle and takes the area
// to its left, the one (2, 2) also taps. In CombBelowAnOpenRow the gaps between the teeth join
// only through the top row, so a fill from (0, 0) has to climb and come down again.
const std::vector<FillCase> Cases = {
    {"TwoRegions", {"....#....", "....#....", "....#....", "....#...."}, {{1, 1}, {7, 2}}},
    {"RegionsTouchTheBorder", {".........", "#########", "........."}, {{0, 0}, {8, 2}}},
    {"HoleInARing",
     {".......", ".#####.", ".#...#.", ".#.#.#.", ".#...#.", ".#####.", "......."},
     {{0, 0}, {2, 2}, {3, 3}}},
    {"ThinLinesAndSoftEdges",
     {"..s#d..", ".gs#dg.", "..s#d..", "#######", "g.g.g.g"},
     {{0, 4}, {6, 4}, {1, 0}}},
    {"TapOnLineFillsTheRegionToItsLeft", {"...#...", "...#...", "...#..."}, {{3, 1}}},
    {"TapOnLineAtTheLeftEdgeFillsNothing", {"#....", "#....", "#...."}, {{0, 1}}},
    {"TapOnLineWithLineToItsLeftFillsNothing", {"..##..", "..##..", "..##.."}, {{3, 1}}},
    {"CombBelowAnOpenRow", {"...........", ".#.#.#.#.#.", ".#.#.#.#.#.", ".#.#.#.#.#."}, {{0, 0}, {2, 0}}},
};

// The renderer re-scales only the rectangle a fill reports: it must hold every written pixel and no
// more rows or columns than needed.
void ExpectBoundsAreTight(const LineArt& art, const std::vector<uint8_t>& before,
                          const std::vector<uint8_t>& after, int x, int y) {
    const auto bounds = TappedRegionBounds(art, x, y);
    // Starts inside out, so the first matching pixel sets all four sides; x1 and y1 are one past
    // the last pixel. Regions are compared rather than bytes, since white filled with white
    // changes no byte. The >= 0 test keeps out line pixels, whose region is -1.
    PixelRect changed{art.Width(), art.Height(), 0, 0};
    for (int py = 0; py < art.Height(); ++py)
        for (int px = 0; px < art.Width(); ++px)
            if (art.RegionAt(px, py) >= 0 && art.RegionAt(px, py) == TappedRegion(art, x, y)) {
                changed.x0 = std::min(changed.x0, px), changed.x1 = std::max(changed.x1, px + 1);
                changed.y0 = std::min(changed.y0, py), changed.y1 = std::max(changed.y1, py + 1);
            }
    if (changed.Empty()) {
        EXPECT_FALSE(bounds) << "tap " << x << "," << y;
        EXPECT_EQ(before, after);
        return;
    }
    // ASSERT, since the next check dereferences bounds; it leaves only this helper, and the
    // calling test goes on with its next tap.
    ASSERT_TRUE(bounds) << "tap " << x << "," << y;
    EXPECT_EQ(std::tie(bounds->x0, bounds->y0, bounds->x1, bounds->y1),
              std::tie(changed.x0, changed.y0, changed.x1, changed.y1))
        << "tap " << x << "," << y;
}

class FillAgreesWithQueue : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillAgreesWithQueue, SamePixelsForEveryTapAndColour) {
    const Drawing d = Draw(GetParam().rows);
    const LineArt art(d.width, d.height, d.rgba);
    for (const Color fill : {Color{1, 0, 0, 1}, Color{0.2f, 0.7f, 0.4f, 0.5f}, Color{1, 1, 1, 1}}) {
        for (auto [x, y] : GetParam().taps) {
            std::vector<uint8_t> ours = d.rgba;
            FillRegion(art, ours, x, y, fill, FillShading::Multiply);
            EXPECT_EQ(ours, Reference(d, d.rgba, x, y, fill)) << "tap " << x << "," << y;
            std::vector<uint8_t> shaded = d.rgba;
            FillRegion(art, shaded, x, y, fill, FillShading::ShadingOnly);
            EXPECT_EQ(shaded, Reference(d, d.rgba, x, y, fill, true)) << "shading-only tap " << x << "," << y;
            ExpectBoundsAreTight(art, d.rgba, ours, x, y);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FillAgreesWithQueue, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The literal queue starts a left scan beside a queued line pixel, which may touch the filled area
// only at a corner; the region is the 4-connected area, so colour must not pass a diagonal line.
TEST(Fill, DoesNotLeakThroughADiagonalLineAsTheQueueDoes) {
    // With y from the bottom, the line runs through (0, 0), (1, 1), (2, 2) and (3, 3). Below it
    // lie three pixels at y = 0, two at y = 1 and one at y = 2, the 6 expected from the tap at (3,
    // 0).
    const Drawing d = Draw({"...#", "..#.", ".#..", "#..."});
    const LineArt art(d.width, d.height, d.rgba);
    const Color red{1, 0, 0, 1};
    std::vector<uint8_t> ours = d.rgba;
    EXPECT_EQ(FillRegion(art, ours, 3, 0, red, FillShading::Multiply), 6);  // the lower-right triangle
    const std::vector<uint8_t> queue = Reference(d, d.rgba, 3, 0, red);
    auto isRed = [&](const std::vector<uint8_t>& px, int x, int y) {
        const uint8_t* p = px.data() + (size_t(y) * d.width + x) * 4;
        return p[0] == 255 && p[1] == 0;
    };
    EXPECT_TRUE(isRed(queue, 0, 1)) << "the queue leaks to the upper-left side";
    EXPECT_FALSE(isRed(ours, 0, 1));
    EXPECT_FALSE(isRed(ours, 0, 3));
    EXPECT_TRUE(isRed(ours, 3, 2));
}

TEST(Fill, RecolouringDependsOnlyOnTheLastColour) {
    // The left area holds a 'g' and an 's' pixel; multiplying the second colour into the first,
    // instead of into the line art, would make the result darker.
    const Drawing d = Draw({"..g.#....", "..s.#.g..", "....#...."});
    const LineArt art(d.width, d.height, d.rgba);
    std::vector<uint8_t> twice = d.rgba;
    FillRegion(art, twice, 1, 1, {0.9f, 0.1f, 0.3f, 1}, FillShading::Multiply);
    FillRegion(art, twice, 1, 1, {0.1f, 0.5f, 0.8f, 1}, FillShading::Multiply);
    std::vector<uint8_t> once = d.rgba;
    FillRegion(art, once, 1, 1, {0.1f, 0.5f, 0.8f, 1}, FillShading::Multiply);
    EXPECT_EQ(twice, once);
    // Filling with opaque white gives back the line art itself.
    FillRegion(art, once, 1, 1, {1, 1, 1, 1}, FillShading::Multiply);
    EXPECT_EQ(once, d.rgba);
}

TEST(Fill, ColouredLineArtUsesPerChannelProducts) {
    Drawing d = Draw({"....", "....", "...."});
    // Pixel 5 is (1, 1) at width 4, and too bright to be a line, so the fill from (0, 0) covers
    // it.
    d.rgba[4 * 5 + 0] = 200;  // one tinted, half transparent pixel
    d.rgba[4 * 5 + 3] = 128;
    const LineArt art(d.width, d.height, d.rgba);
    // The case is only worth running if the art isn't grey and opaque throughout, as a plain Draw
    // picture is.
    ASSERT_FALSE(art.GreyOpaque());
    std::vector<uint8_t> ours = d.rgba;
    FillRegion(art, ours, 0, 0, {0.5f, 0.25f, 1, 0.8f}, FillShading::Multiply);
    EXPECT_EQ(ours, Reference(d, d.rgba, 0, 0, {0.5f, 0.25f, 1, 0.8f}));
}

TEST(Fill, RefusesAnImageOfAnotherSize) {
    const Drawing d = Draw({"....", "...."});
    const LineArt art(d.width, d.height, d.rgba);
    std::vector<uint8_t> other(3 * 3 * 4, 255);
    EXPECT_EQ(FillRegion(art, other, 0, 0, {1, 0, 0, 1}, FillShading::Multiply), 0);
    // This buffer has the right size, so only the tap, far outside the picture, can be the reason
    // for the 0.
    std::vector<uint8_t> same = d.rgba;
    EXPECT_EQ(FillRegion(art, same, -5, 70000, {1, 0, 0, 1}, FillShading::Multiply), 0);
    EXPECT_EQ(same, d.rgba);
}

}  // namespace
}  // namespace tinta
