/*
 * Checks a colour vision simulation in layers, each one the yardstick for the next. Exact wraps
 * the floating-point function and is held to the bytes in Table; the byte filter is then held to
 * Exact over a grid of colours, and the filter's buffer form to its single-colour form. A fault in
 * the first layer therefore shows in the table test, before the filter results mean much. The last
 * test covers the mode names and the cycle through the modes.
 */
#include "platform/render/ColourVision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace tinta {
namespace {

using Rgb = std::array<int, 3>;

// Bytes worked out by hand from the paper's full-severity matrices: decode sRGB, multiply, clip, encode.
struct Published {
    Rgb colour;
    Rgb protan, deutan, tritan;
};
const Published Table[] = {
    {{255, 0, 0}, {109, 95, 0}, {163, 144, 0}, {255, 0, 15}},
    {{0, 255, 0}, {255, 229, 0}, {239, 214, 58}, {0, 247, 217}},
    {{0, 0, 255}, {0, 89, 255}, {0, 61, 251}, {0, 107, 150}},
    {{255, 128, 0}, {166, 145, 0}, {196, 174, 0}, {255, 98, 109}},
    {{128, 0, 255}, {0, 99, 255}, {0, 92, 251}, {86, 101, 150}},
    {{0, 160, 120}, {156, 148, 118}, {139, 136, 123}, {0, 161, 149}},
    {{200, 40, 90}, {84, 86, 91}, {126, 118, 86}, {219, 0, 62}},
    {{255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}},
};

// Takes and gives bytes, though the simulation works on channels from 0 to 1. Rounding to nearest
// matters: 0.427 scales to 108.885, which lround makes 109 where a plain cast would give 108.
Rgb Exact(ColourVision vision, Rgb c) {
    const auto out = SimulateColourVision(vision, {c[0] / 255.0, c[1] / 255.0, c[2] / 255.0});
    return {static_cast<int>(std::lround(out[0] * 255)), static_cast<int>(std::lround(out[1] * 255)),
            static_cast<int>(std::lround(out[2] * 255))};
}

TEST(ColourVision, SimulationGivesThePublishedColoursAndNormalChangesNothing) {
    for (const Published& p : Table) {
        SCOPED_TRACE(::testing::PrintToString(p.colour));
        EXPECT_EQ(Exact(ColourVision::Protan, p.colour), p.protan);
        EXPECT_EQ(Exact(ColourVision::Deutan, p.colour), p.deutan);
        EXPECT_EQ(Exact(ColourVision::Tritan, p.colour), p.tritan);
        EXPECT_EQ(Exact(ColourVision::Normal, p.colour), p.colour);
    }
}

TEST(ColourVision, FrameFilterStaysWithinOneStepOfTheExactSimulationAndKeepsAlpha) {
    for (ColourVision vision : {ColourVision::Protan, ColourVision::Deutan, ColourVision::Tritan}) {
        const ColourVisionFilter filter(vision);
        int worst = 0;
        // The strides keep the triple loop short: 86 x 52 x 37 = 165,464 colours per mode. Red and
        // green reach both 0 and 255; blue ends at 252.
        for (int r = 0; r < 256; r += 3)
            for (int g = 0; g < 256; g += 5)
                for (int b = 0; b < 256; b += 7) {
                    const Rgb exact = Exact(vision, {r, g, b});
                    const auto fast = filter.Apply(static_cast<uint8_t>(r), static_cast<uint8_t>(g),
                                                   static_cast<uint8_t>(b));
                    for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(exact[c] - fast[c]));
                }
        EXPECT_LE(worst, 1) << ColourVisionName(vision);
    }
    // A frame: each pixel as the single-colour path gives it, alpha untouched.
    const ColourVisionFilter deutan(ColourVision::Deutan);
    // Two RGBA pixels, red with alpha 77 and blue with alpha 0. The fully transparent one must
    // still have its colour filtered.
    std::vector<uint8_t> pixels = {255, 0, 0, 77, 0, 0, 255, 0};
    deutan.Apply(pixels);
    const auto red = deutan.Apply(255, 0, 0), blue = deutan.Apply(0, 0, 255);
    EXPECT_EQ(pixels, (std::vector<uint8_t>{red[0], red[1], red[2], 77, blue[0], blue[1], blue[2], 0}));
    const std::vector<uint8_t> seen = pixels;
    ColourVisionFilter(ColourVision::Normal).Apply(pixels);
    EXPECT_EQ(pixels, seen);
}

TEST(ColourVision, NamesRoundTripAndTheCycleVisitsEveryMode) {
    ColourVision v = ColourVision::Normal;
    for (int i = 0; i < ColourVisionCount; ++i) {
        EXPECT_EQ(ParseColourVision(ColourVisionName(v)), v);
        v = NextColourVision(v);
    }
    EXPECT_EQ(v, ColourVision::Normal);
    // Unknown text gives no value instead of falling back to Normal.
    EXPECT_EQ(ParseColourVision("Deutan"), std::nullopt);
    EXPECT_EQ(ParseColourVision(""), std::nullopt);
}

}  // namespace
}  // namespace tinta
