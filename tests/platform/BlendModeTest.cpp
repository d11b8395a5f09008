/*
 * Checks the blend modes on two levels: Composite, which mixes single colours in floating point,
 * and Canvas::DrawImage, which mixes runs of 8-bit pixels. The table of known pairs pins down
 * Composite and a one-pixel draw; the longer random runs then take Composite as their reference,
 * so a failure in the first test casts doubt on the later ones. The BlendModes tests run once for
 * each row of Cases, and their random generators are seeded from the mode, so a failing pixel
 * comes back on the next run. Opacity, transparent backdrops and mode names have plain tests at
 * the end.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/render/BlendMode.h"
#include "platform/render/Canvas.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Texture.h"

namespace tinta {
namespace {

// Two backdrop/source pairs in exact 8-bit steps; the second puts every channel on the other side
// of one half, so both branches of the conditional modes are met.
const Color32 Backdrops[2] = {{204, 102, 51, 255}, {51, 128, 230, 255}};
// As fractions the first reds are 204 / 255 = 0.8 and 77 / 255 = 0.3020, so Multiply expects 0.8 *
// 0.3020 = 0.2416, the first number of its row.
const Color32 Sources[2] = {{77, 153, 115, 255}, {204, 64, 26, 255}};

// expected[i] belongs to Backdrops[i] under Sources[i], with red, green and blue in x, y and z.
// Alpha has no entry because both colours of a pair are opaque.
struct BlendCase {
    BlendMode mode;
    Vec3 expected[2];
};

// Expected values worked out from the W3C compositing definitions outside this code base.
const BlendCase Cases[] = {
    {BlendMode::Normal, {{0.3020f, 0.6000f, 0.4510f}, {0.8000f, 0.2510f, 0.1020f}}},
    {BlendMode::Darken, {{0.3020f, 0.4000f, 0.2000f}, {0.2000f, 0.2510f, 0.1020f}}},
    {BlendMode::Multiply, {{0.2416f, 0.2400f, 0.0902f}, {0.1600f, 0.1260f, 0.0920f}}},
    {BlendMode::ColorBurn, {{0.3377f, 0.0000f, 0.0000f}, {0.0000f, 0.0000f, 0.0385f}}},
    {BlendMode::LinearBurn, {{0.1020f, 0.0000f, 0.0000f}, {0.0000f, 0.0000f, 0.0039f}}},
    {BlendMode::DarkerColor, {{0.3020f, 0.6000f, 0.4510f}, {0.8000f, 0.2510f, 0.1020f}}},
    {BlendMode::Lighten, {{0.8000f, 0.6000f, 0.4510f}, {0.8000f, 0.5020f, 0.9020f}}},
    {BlendMode::Screen, {{0.8604f, 0.7600f, 0.5608f}, {0.8400f, 0.6270f, 0.9120f}}},
    {BlendMode::ColorDodge, {{1.0000f, 1.0000f, 0.3643f}, {1.0000f, 0.6702f, 1.0000f}}},
    {BlendMode::LinearDodge, {{1.0000f, 1.0000f, 0.6510f}, {1.0000f, 0.7529f, 1.0000f}}},
    {BlendMode::LighterColor, {{0.8000f, 0.4000f, 0.2000f}, {0.2000f, 0.5020f, 0.9020f}}},
    {BlendMode::Overlay, {{0.7208f, 0.4800f, 0.1804f}, {0.3200f, 0.2539f, 0.8239f}}},
    {BlendMode::SoftLight, {{0.7366f, 0.4465f, 0.1843f}, {0.3488f, 0.3775f, 0.8316f}}},
    {BlendMode::HardLight, {{0.4831f, 0.5200f, 0.1804f}, {0.6800f, 0.2520f, 0.1839f}}},
    {BlendMode::VividLight, {{0.6688f, 0.5000f, 0.1130f}, {0.5000f, 0.0078f, 0.5192f}}},
    {BlendMode::LinearLight, {{0.4039f, 0.6000f, 0.1020f}, {0.8000f, 0.0039f, 0.1059f}}},
    {BlendMode::PinLight, {{0.6039f, 0.4000f, 0.2000f}, {0.6000f, 0.5020f, 0.2039f}}},
    {BlendMode::HardMix, {{1.0000f, 1.0000f, 0.0000f}, {1.0000f, 0.0000f, 1.0000f}}},
    {BlendMode::Difference, {{0.4980f, 0.2000f, 0.2510f}, {0.6000f, 0.2510f, 0.8000f}}},
    {BlendMode::Exclusion, {{0.6188f, 0.5200f, 0.4706f}, {0.6800f, 0.5010f, 0.8200f}}},
    {BlendMode::Subtract, {{0.4980f, 0.0000f, 0.0000f}, {0.0000f, 0.2510f, 0.8000f}}},
    {BlendMode::Divide, {{1.0000f, 0.6667f, 0.4435f}, {0.2500f, 1.0000f, 1.0000f}}},
    {BlendMode::Hue, {{0.1110f, 0.7110f, 0.4110f}, {0.8583f, 0.3062f, 0.1564f}}},
    {BlendMode::Saturation, {{0.6480f, 0.4493f, 0.3500f}, {0.2014f, 0.5017f, 0.8995f}}},
    {BlendMode::Color, {{0.3058f, 0.6038f, 0.4548f}, {0.8561f, 0.3071f, 0.1580f}}},
    {BlendMode::Luminosity, {{0.7962f, 0.3962f, 0.1962f}, {0.1439f, 0.4459f, 0.8459f}}},
};
// A mode added to the enum without a row here stops the build. Only the number of rows is
// compared, so each mode has to be entered just once.
static_assert(std::size(Cases) == BlendModeCount);

class BlendModes : public ::testing::TestWithParam<BlendCase> {};

TEST_P(BlendModes, MixesKnownPairsAsDefined) {
    const BlendCase& c = GetParam();
    for (int pair = 0; pair < 2; ++pair) {
        SCOPED_TRACE(std::string(BlendModeName(c.mode)) + " pair " + std::to_string(pair));
        const Color out = Composite(c.mode, ToColor(Backdrops[pair]), ToColor(Sources[pair]));
        // The table is rounded to four decimals, which a tolerance of 0.001 covers.
        EXPECT_NEAR(out.r, c.expected[pair].x, 1e-3f);
        EXPECT_NEAR(out.g, c.expected[pair].y, 1e-3f);
        EXPECT_NEAR(out.b, c.expected[pair].z, 1e-3f);
        EXPECT_FLOAT_EQ(out.a, 1);
    }
}

TEST_P(BlendModes, DrawnSpritePixelsMatchTheFormula) {
    const BlendCase& c = GetParam();
    for (int pair = 0; pair < 2; ++pair) {
        SCOPED_TRACE(std::string(BlendModeName(c.mode)) + " pair " + std::to_string(pair));
        // One pixel is drawn on and the other stays as a witness that the draw keeps to the width
        // of its image.
        Texture target(2, 1);
        Canvas canvas(target);
        canvas.Clear(canvas.Bounds(), ToColor(Backdrops[pair]));
        // The last field is true where every pixel has alpha 255, as here and in the tinted run,
        // and false for the run with mixed alphas.
        PixelImage source{1, 1, {Sources[pair].r, Sources[pair].g, Sources[pair].b, 255}, true};
        canvas.DrawImage(source, 0, 0, canvas.Bounds(), {1, 1, 1, 1}, c.mode);
        const Color drawn = target.GetPixel(0, 0);
        // The result has been stored in bytes, so the tolerance is one and a half 8-bit steps,
        // about 0.006, wider than for Composite above.
        EXPECT_NEAR(drawn.r, c.expected[pair].x, 1.5f / 255);
        EXPECT_NEAR(drawn.g, c.expected[pair].y, 1.5f / 255);
        EXPECT_NEAR(drawn.b, c.expected[pair].z, 1.5f / 255);
        EXPECT_EQ(target.GetPixel(1, 0), ToColor(Backdrops[pair])) << "the pixel beside stays";
    }
}

// A run longer than the blender's blocks, with a ragged end: random opaque and translucent
// backdrops under premultiplied sources of every kind of alpha, at 80 % opacity.
TEST_P(BlendModes, RunsOfMixedPixelsMatchTheFormula) {
    const BlendMode mode = GetParam().mode;
    constexpr int Count = 150;
    std::mt19937 rng(static_cast<uint32_t>(mode) + 1);
    std::uniform_int_distribution<int> channel(0, 255);
    // Of the 256 equally likely picks, 40 give a fully transparent pixel and 100 an opaque one;
    // the rest draw a new value. Evenly drawn alphas would hardly ever meet the two extremes.
    const auto alpha = [&] {
        const int pick = channel(rng);
        return pick < 40 ? 0 : pick < 140 ? 255 : channel(rng);
    };
    Texture target(Count, 1);
    std::vector<Color32> backdrops(Count);
    for (int i = 0; i < Count; ++i) {
        const auto byte = [&] { return static_cast<uint8_t>(channel(rng)); };
        // Pixels 3, 10, 17 and so on get a random alpha among opaque neighbours, so a run changes
        // kind in its middle. Braces evaluate from left to right, which keeps the random sequence
        // the same everywhere.
        backdrops[i] = {byte(), byte(), byte(), static_cast<uint8_t>(i % 7 == 3 ? channel(rng) : 255)};
    }
    target.SetPixels32(backdrops);
    PixelImage source{Count, 1, std::vector<uint8_t>(Count * 4), false};
    for (uint8_t* p = source.rgba.data(); p < source.rgba.data() + Count * 4; p += 4) {
        const int a = alpha();
        // A premultiplied channel can't exceed its alpha, so alpha is drawn first and bounds the
        // three colours; alpha 0 forces them all to 0.
        std::uniform_int_distribution<int> premultiplied(0, a);
        p[0] = static_cast<uint8_t>(premultiplied(rng)), p[1] = static_cast<uint8_t>(premultiplied(rng));
        p[2] = static_cast<uint8_t>(premultiplied(rng)), p[3] = static_cast<uint8_t>(a);
    }
    Canvas canvas(target);
    canvas.DrawImage(source, 0, 0, canvas.Bounds(), {1, 1, 1, 0.8f}, mode);

    for (int i = 0; i < Count; ++i) {
        SCOPED_TRACE("pixel " + std::to_string(i));
        const uint8_t* p = source.rgba.data() + i * 4;
        // Composite takes straight colours, so the premultiplied byte is divided by its alpha with
        // rounding: 50 under alpha 100 gives (12750 + 50) / 100 = 128. A transparent pixel yields
        // 0 and avoids the division by zero.
        const auto straight = [&](int c) {
            return p[3] ? std::min(255, (p[c] * 255 + p[3] / 2) / p[3]) / 255.0f : 0.0f;
        };
        // The 80 % goes in as the opacity argument, apart from the pixel's own alpha, just as the
        // draw above takes it from the tint.
        const Color expected = Composite(mode, ToColor(backdrops[i]),
                                         {straight(0), straight(1), straight(2), p[3] / 255.0f}, 0.8f);
        // Compared premultiplied (a colour counts as far as its alpha lets it show), within a step of
        // the formula rounded.
        const Color got = target.GetPixel(i, 0);
        EXPECT_NEAR(got.r * got.a * 255, expected.r * expected.a * 255, 1.5f);
        EXPECT_NEAR(got.g * got.a * 255, expected.g * expected.a * 255, 1.5f);
        EXPECT_NEAR(got.b * got.a * 255, expected.b * expected.a * 255, 1.5f);
        EXPECT_NEAR(got.a * 255, expected.a * 255, 1.5f);
    }
}

// An opaque image under a colour tint and 80 % opacity, over opaque and translucent backdrops: the
// tint is applied while mixing, as it would be by straightening the pixels first. The blender takes
// the tinted channel in whole steps; Normal lays the exact product over in one rounding.
TEST_P(BlendModes, TintedOpaqueRunsMatchTheFormula) {
    const BlendMode mode = GetParam().mode;
    constexpr int Count = 150;
    const Color tint{0.9f, 0.6f, 1, 0.8f};
    // 0.9 * 256 = 230.4 becomes 230, 0.6 * 256 = 153.6 becomes 154, and 1 becomes 256, which
    // leaves its channel unchanged. These have to be worked out again if the tint changes.
    const int factors[3] = {230, 154, 256};  // the tint in 1/256, as the canvas rounds it
    // The tint's 0.8 becomes 205 / 256 in the same way, and 255 * 205 >> 8 = 204, so the image's
    // alpha is 204 / 255, exactly 0.8.
    constexpr float Alpha = ((255 * 205) >> 8) / 255.0f;
    std::mt19937 rng(static_cast<uint32_t>(mode) + 100);
    std::uniform_int_distribution<int> channel(0, 255);
    const auto byte = [&] { return static_cast<uint8_t>(channel(rng)); };
    Texture target(Count, 1);
    std::vector<Color32> backdrops(Count);
    // Every fifth backdrop, starting at pixel 2, gets a random alpha; the others are opaque.
    for (int i = 0; i < Count; ++i)
        backdrops[i] = {byte(), byte(), byte(), static_cast<uint8_t>(i % 5 == 2 ? channel(rng) : 255)};
    target.SetPixels32(backdrops);
    PixelImage source{Count, 1, std::vector<uint8_t>(Count * 4), true};
    for (uint8_t* p = source.rgba.data(); p < source.rgba.data() + Count * 4; p += 4)
        p[0] = byte(), p[1] = byte(), p[2] = byte(), p[3] = 255;
    Canvas canvas(target);
    canvas.DrawImage(source, 0, 0, canvas.Bounds(), tint, mode);

    for (int i = 0; i < Count; ++i) {
        SCOPED_TRACE("pixel " + std::to_string(i));
        const uint8_t* p = source.rgba.data() + i * 4;
        const auto tinted = [&](int c) {
            const int product = p[c] * factors[c];
            // A byte of 200 under the factor 154 gives 30800: Normal keeps 30800 / 256 = 120.3125,
            // while the other modes drop the fraction and mix with 120.
            return (mode == BlendMode::Normal ? product / 256.0f : product >> 8) / 255.0f;
        };
        // Here the opacity is already part of the source's alpha, so Composite gets no separate
        // opacity argument.
        const Color expected =
            Composite(mode, ToColor(backdrops[i]), {tinted(0), tinted(1), tinted(2), Alpha});
        const Color got = target.GetPixel(i, 0);
        EXPECT_NEAR(got.r * got.a * 255, expected.r * expected.a * 255, 1.5f);
        EXPECT_NEAR(got.g * got.a * 255, expected.g * expected.a * 255, 1.5f);
        EXPECT_NEAR(got.b * got.a * 255, expected.b * expected.a * 255, 1.5f);
        EXPECT_NEAR(got.a * 255, expected.a * 255, 1.5f);
    }
}

// Test names may hold only letters, digits and underscores, so spaces are taken out of the mode's
// name; the results must still differ from one another.
INSTANTIATE_TEST_SUITE_P(All, BlendModes, ::testing::ValuesIn(Cases), [](const auto& info) {
    std::string name(BlendModeName(info.param.mode));
    std::erase(name, ' ');
    return name;
});

TEST(BlendMode, OpacityAndBackdropAlphaWeighTheMix) {
    const Color backdrop{0.8f, 0.4f, 0.2f, 1};
    const Color source{0.3f, 0.6f, 0.45f, 1};
    // Half opacity lands halfway between the backdrop and the mixed colour.
    const Color half = Composite(BlendMode::Multiply, backdrop, source, 0.5f);
    // Multiply gives 0.8 * 0.3 = 0.24 for red, and halfway between that and the backdrop's 0.8 is
    // 0.52.
    EXPECT_NEAR(half.r, (0.8f + 0.24f) / 2, 1e-4f);
    EXPECT_NEAR(half.a, 1, 1e-6f);
    // Over a transparent backdrop the source shows as it is.
    const Color onClear = Composite(BlendMode::Difference, {0, 0, 0, 0}, source);
    EXPECT_NEAR(onClear.r, 0.3f, 1e-6f);
    EXPECT_NEAR(onClear.a, 1, 1e-6f);
    // Nothing at all: zero opacity.
    EXPECT_EQ(Composite(BlendMode::Screen, backdrop, source, 0), backdrop);
}

TEST(BlendMode, NamesRoundTripLoosely) {
    // The cast relies on the modes being numbered from 0 without gaps.
    for (int i = 0; i < BlendModeCount; ++i) {
        const auto mode = static_cast<BlendMode>(i);
        EXPECT_EQ(BlendModeFromName(BlendModeName(mode)), mode);
    }
    // Lookup ignores letter case and accepts a name with its separator left out or written as an
    // underscore; an unknown name gives an empty optional, not a default mode.
    EXPECT_EQ(BlendModeFromName("colorburn"), BlendMode::ColorBurn);
    EXPECT_EQ(BlendModeFromName("Linear_Dodge"), BlendMode::LinearDodge);
    EXPECT_FALSE(BlendModeFromName("Sparkle").has_value());
}

}  // namespace
}  // namespace tinta
