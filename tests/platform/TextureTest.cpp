/*
 * Checks a texture's pixel storage in both formats, its sampling, its PNG encoding and loading,
 * and the version number that tells others when the pixels changed. Most tests start from one
 * small image whose pixels all differ, so a swapped row, column or channel shows up as a wrong
 * colour. Pixels are indexed from the bottom row upwards. A load either takes over the file's
 * size, format and pixels or, when it fails, changes nothing.
 */
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Log.h"
#include "platform/io/Png.h"

namespace tinta {
namespace {

// Colours that passed through bytes and back are floats such as 95 / 255, hence the small
// tolerance.
void ExpectNear(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

// 3 x 2, a distinct colour per pixel; index y * 3 + x with y = 0 the bottom row.
Texture SmallTexture(TextureFormat format) {
    Texture texture(3, 2, format);
    std::vector<Color32> pixels;
    // Red rises as green falls, and blue and alpha follow the index. Pixel 4 is (4 * 40, 255 - 4 *
    // 40, 4, 100 + 4) = (160, 95, 4, 104), the value the tests look for.
    for (int i = 0; i < 6; ++i)
        pixels.push_back({uint8_t(i * 40), uint8_t(255 - i * 40), uint8_t(i), uint8_t(100 + i)});
    EXPECT_TRUE(texture.SetPixels32(pixels));
    return texture;
}

TEST(Texture, StoresPixelsBottomUpInBothFormats) {
    Texture rgba = SmallTexture(TextureFormat::Rgba32);
    // Pixel (x = 1, y = 1) is index 4: the top row's middle.
    const uint8_t* p = rgba.Bytes().data() + 4 * 4;
    EXPECT_EQ((Color32{p[0], p[1], p[2], p[3]}), (Color32{160, 95, 4, 104}));
    EXPECT_EQ(rgba.GetPixels32()[4], (Color32{160, 95, 4, 104}));
    ExpectNear(rgba.GetPixels()[4], ToColor({160, 95, 4, 104}));
    ExpectNear(rgba.GetPixel(1, 1), ToColor({160, 95, 4, 104}));

    Texture rgb = SmallTexture(TextureFormat::Rgb24);
    // Three bytes for each of the six pixels: rows are not padded to a multiple of four.
    EXPECT_EQ(rgb.Bytes().size(), 3u * 6);
    // RGB drops alpha on write and reads it as opaque.
    EXPECT_EQ(rgb.GetPixels32()[4], (Color32{160, 95, 4, 255}));
    ExpectNear(rgb.GetPixel(1, 1), ToColor({160, 95, 4, 255}));
}

TEST(Texture, FloatPixelsRoundToBytes) {
    Texture texture(2, 1);
    // Values are clamped to 0..1 and then rounded: 0.5 * 255 = 127.5 becomes 128, 1.2 becomes 255,
    // -0.1 becomes 0 and 0.2 becomes 51.
    ASSERT_TRUE(texture.SetPixels(std::vector<Color>{{0.5f, 1.2f, -0.1f, 0.2f}, {1, 0, 0, 1}}));
    EXPECT_EQ(texture.GetPixels32()[0], (Color32{128, 255, 0, 51}));
    texture.SetPixel(1, 0, {0, 0, 1, 1});
    EXPECT_EQ(texture.GetPixels32()[1], (Color32{0, 0, 255, 255}));
}

TEST(Texture, SetPixelsWithWrongCountChangesNothing) {
    Texture texture = SmallTexture(TextureFormat::Rgba32);
    // A copy of the bytes, so that the later comparison is with the old contents and not with the
    // texture itself.
    std::vector<uint8_t> before(texture.Bytes().begin(), texture.Bytes().end());
    // The texture has six pixels, so one list is a pixel short and the other a pixel too long.
    EXPECT_FALSE(texture.SetPixels32(std::vector<Color32>(5)));
    EXPECT_FALSE(texture.SetPixels(std::vector<Color>(7)));
    EXPECT_EQ(std::vector<uint8_t>(texture.Bytes().begin(), texture.Bytes().end()), before);
}

TEST(Texture, GetPixelClampsToTheEdge) {
    Texture texture = SmallTexture(TextureFormat::Rgba32);
    struct Case {
        int x, y, expectedIndex;
    };
    // Each coordinate is clamped on its own: (1, 9) becomes (1, 1), which is index 1 * 3 + 1 = 4,
    // and (-1, 5) becomes (0, 1), index 3.
    for (Case c :
         {Case{-5, 0, 0}, Case{7, 0, 2}, Case{1, -1, 1}, Case{1, 9, 4}, Case{-1, 5, 3}, Case{9, 9, 5}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        ExpectNear(texture.GetPixel(c.x, c.y), texture.GetPixels()[c.expectedIndex]);
    }
}

TEST(Texture, BilinearSamplesBetweenPixelCentresAndClampsAtEdges) {
    // 2 x 2: bottom row black, white; top row red, blue.
    Texture texture(2, 2);
    texture.SetPixels(std::vector<Color>{{0, 0, 0, 1}, {1, 1, 1, 1}, {1, 0, 0, 1}, {0, 0, 1, 1}});
    struct Case {
        float u, v;
        Color expected;
    };
    // In a texture two pixels wide the centres lie at u = 0.25 and 0.75. For u = 0.375 the
    // position is 0.375 * 2 - 0.5 = 0.25, a quarter of the way from the black pixel to the white
    // one, hence the grey of 0.25.
    Case cases[] = {
        {0.25f, 0.25f, {0, 0, 0, 1}},          // centre of the bottom-left pixel
        {0.75f, 0.75f, {0, 0, 1, 1}},          // centre of the top-right pixel
        {0.5f, 0.25f, {0.5f, 0.5f, 0.5f, 1}},  // halfway along the bottom row
        {0.25f, 0.5f, {0.5f, 0, 0, 1}},        // halfway up the left column
        {0.5f, 0.5f, {0.5f, 0.25f, 0.5f, 1}},  // the middle mixes all four
        {0.375f, 0.25f, {0.25f, 0.25f, 0.25f, 1}},
        {0.0f, 0.0f, {0, 0, 0, 1}},  // outside the centres: clamped, not wrapped
        {-3.0f, 0.25f, {0, 0, 0, 1}},
        {1.0f, 1.0f, {0, 0, 1, 1}},
        {5.0f, 0.25f, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.u) + "," + std::to_string(c.v));
        ExpectNear(texture.GetPixelBilinear(c.u, c.v), c.expected);
    }
}

TEST(Texture, ReinitializeReplacesSizeFormatAndContents) {
    Texture texture = SmallTexture(TextureFormat::Rgba32);
    texture.Reinitialize(4, 5, TextureFormat::Rgb24);
    EXPECT_EQ(texture.Width(), 4);
    EXPECT_EQ(texture.Height(), 5);
    EXPECT_EQ(texture.Format(), TextureFormat::Rgb24);
    EXPECT_EQ(texture.Bytes().size(), 4u * 5 * 3);
    // The old pixels are gone and the new ones are black; alpha reads as 255 because the new
    // format stores none.
    EXPECT_EQ(texture.GetPixels32()[0], (Color32{0, 0, 0, 255}));
}

TEST(Texture, ApplyBumpsTheVersion) {
    Texture texture(1, 1);
    uint64_t before = texture.Version();
    texture.Apply();
    EXPECT_EQ(texture.Version(), before + 1);
}

TEST(Texture, PngRoundTripTakesTheFilesSizeAndFormat) {
    for (TextureFormat format : {TextureFormat::Rgba32, TextureFormat::Rgb24}) {
        Texture source = SmallTexture(format);
        // Starts with another size and the other format, so neither can be right by chance after
        // the load.
        Texture loaded(8, 8, format == TextureFormat::Rgba32 ? TextureFormat::Rgb24 : TextureFormat::Rgba32);
        uint64_t version = loaded.Version();
        ASSERT_TRUE(loaded.LoadImage(source.EncodeToPNG()));
        EXPECT_EQ(loaded.Width(), 3);
        EXPECT_EQ(loaded.Height(), 2);
        EXPECT_EQ(loaded.Format(), format);
        EXPECT_EQ(loaded.GetPixels32(), source.GetPixels32());
        EXPECT_GT(loaded.Version(), version);
    }
}

// An undo step loads a file of the texture's own size: the renderer learns which pixels changed.
TEST(Texture, LoadOfTheSameSizeNamesTheChangedPixels) {
    Texture texture(6, 5);
    Texture step(6, 5);
    step.SetPixel(1, 3, {1, 0, 0, 1});
    step.SetPixel(4, 2, {0, 0, 1, 1});
    const uint64_t before = texture.Version();
    ASSERT_TRUE(texture.LoadImage(step.EncodeToPNG()));
    // An empty optional would mean that the change cannot be given as a rectangle, so it is
    // checked before it is read.
    const std::optional<PixelRect> changed = texture.ChangedSince(before);
    ASSERT_TRUE(changed);
    // The smallest rectangle around the changed pixels (1, 3) and (4, 2). Its upper bounds are
    // exclusive, so x runs from 1 to 5 and y from 2 to 4.
    EXPECT_EQ(changed->x0, 1);
    EXPECT_EQ(changed->y0, 2);
    EXPECT_EQ(changed->x1, 5);
    EXPECT_EQ(changed->y1, 4);
    EXPECT_EQ(texture.GetPixels32(), step.GetPixels32());

    const uint64_t same = texture.Version();
    // Loading the same pixels again gives an empty rectangle, meaning nothing changed, which is
    // different from giving no rectangle.
    ASSERT_TRUE(texture.LoadImage(step.EncodeToPNG()));
    ASSERT_TRUE(texture.ChangedSince(same));
    EXPECT_TRUE(texture.ChangedSince(same)->Empty());

    const uint64_t resized = texture.Version();
    ASSERT_TRUE(texture.LoadImage(Texture(3, 5).EncodeToPNG()));
    // After a change of size the old and new pixels no longer correspond, so there is no rectangle
    // to give.
    EXPECT_FALSE(texture.ChangedSince(resized));
}

TEST(Texture, FailedLoadLeavesTheTextureUntouched) {
    SetLogEnabled(false);
    Texture texture = SmallTexture(TextureFormat::Rgba32);
    std::vector<uint8_t> before(texture.Bytes().begin(), texture.Bytes().end());
    uint64_t version = texture.Version();

    // This file has the same size as the texture but the other format, so a format taken over
    // before the data proved complete would be noticed.
    std::vector<uint8_t> truncated = SmallTexture(TextureFormat::Rgb24).EncodeToPNG();
    truncated.resize(truncated.size() / 2);
    // A complete file, one row of 4097 pixels with three bytes each, that is expected to be
    // refused for its width.
    std::vector<uint8_t> oversized = EncodePng(4097, 1, 3, std::vector<uint8_t>(4097 * 3, 7));
    for (const auto& file : {std::vector<uint8_t>{1, 2, 3}, truncated, oversized}) {
        // These are EXPECT checks because a failing ASSERT would leave the test before logging is
        // switched on again below.
        EXPECT_FALSE(texture.LoadImage(file));
        EXPECT_EQ(texture.Width(), 3);
        EXPECT_EQ(texture.Height(), 2);
        EXPECT_EQ(texture.Format(), TextureFormat::Rgba32);
        EXPECT_EQ(std::vector<uint8_t>(texture.Bytes().begin(), texture.Bytes().end()), before);
        // The version has to stay the same too, or users of the texture would take the failed load
        // for a change.
        EXPECT_EQ(texture.Version(), version);
    }
    SetLogEnabled(true);
}

}  // namespace
}  // namespace tinta
