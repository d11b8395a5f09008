// Line art found in a printed and photographed page: nearly every region of the page comes back as
// one region a tap fills, under uneven light, a hard shadow, noise and JPEG.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "imports/SyntheticScan.h"
#include "platform/import/ImageFile.h"
#include "platform/import/LineArtExtractor.h"

namespace tinta::testing {
namespace {

// Falls back to an empty image when the picture does not decode, because gtest's ASSERT macros
// cannot be used in a function that returns a value. The width check in the test then ends the run
// before the empty pixels are read.
DecodedImage Page(int picture) {
    std::ifstream in(std::filesystem::path(TINTA_ASSET_DIR) / "Images" / (std::to_string(picture) + ".png"),
                     std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    auto page = DecodePng(bytes);
    EXPECT_TRUE(page) << "picture " << picture;
    return page ? *page : DecodedImage{};
}

// Goes through the JPEG encoder and DecodeImageFile, so the test sees what an imported file gives,
// compression losses included.
DecodedImage Scanned(const DecodedImage& page, uint32_t seed) {
    const ImageFileResult photo = DecodeImageFile(PrintedAndPhotographed(page, seed));
    EXPECT_TRUE(photo.image) << "the synthetic photo does not decode";
    return photo.image ? *photo.image : DecodedImage{};
}

class ScannedPage : public ::testing::TestWithParam<int> {};

TEST_P(ScannedPage, AdaptiveThresholdGivesBackNineInTenRegions) {
    const DecodedImage page = Page(GetParam());
    ASSERT_EQ(page.width, 1024);
    // The seed depends on the picture alone, 20 for picture 3 and 42 for picture 25, so a failing
    // case fails again with the same noise.
    const DecodedImage scan = Scanned(page, 17 + GetParam());
    EXPECT_EQ(GuessLineArtSource(scan), LineArtSource::Drawing);
    const GreyImage art = ExtractLineArt(GreySquare(scan, page.width), {});
    const RegionRecovery recovery = MeasureRecovery(page, art.pixels);
    // Keeps the share meaningful: with 21 regions at least 19 must come back, while a page that
    // fell apart into two or three would prove little.
    EXPECT_GT(recovery.regions, 20);
    EXPECT_GE(recovery.Share(), 0.9) << recovery.recovered << " of " << recovery.regions << " regions";
}

INSTANTIATE_TEST_SUITE_P(LibraryPictures, ScannedPage, ::testing::Values(3, 12, 25));

TEST(LineArtExtraction, PhotoModeFindsEdgesBetweenAreas) {
    // A red area beside a blue one, no line between them: their edge becomes a stroke.
    DecodedImage photo{256, 256, 3, std::vector<uint8_t>(256 * 256 * 3)};
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            uint8_t* p = &photo.bytes[(y * 256 + x) * 3];
            // Both colours have the same channel mean, (230 + 50 + 40) / 3 on the left and (40 +
            // 50 + 230) / 3 on the right, so a plain average would show no edge at all.
            p[0] = x < 128 ? 230 : 40;
            p[1] = 50;
            p[2] = x < 128 ? 40 : 230;
        }
    EXPECT_EQ(GuessLineArtSource(photo), LineArtSource::Photo);
    const GreyImage art =
        ExtractLineArt(GreySquare(photo, 256), {.source = LineArtSource::Photo, .thickness = 0});
    int inkOnEdge = 0, inkElsewhere = 0;
    // Columns 124 to 132 count as the edge. The 256 pixels expected there are one per row on
    // average, and a single black pixel elsewhere fails the test.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            if (art.pixels[y * 256 + x] == 0) (std::abs(x - 128) <= 4 ? inkOnEdge : inkElsewhere)++;
    EXPECT_GE(inkOnEdge, 256);
    EXPECT_EQ(inkElsewhere, 0);
}

TEST(LineArtExtraction, ThicknessGrowsTheStrokesOnly) {
    GreyImage drawing{256, 256, std::vector<uint8_t>(256 * 256, 255)};
    // The stroke is 4 pixels wide and 216 rows high, 864 pixels. The bounds of 800 and 1320 leave
    // room for rounded ends and a slightly wider line.
    for (int y = 20; y < 236; ++y)
        for (int x = 126; x < 130; ++x) drawing.pixels[y * 256 + x] = 20;
    // Counts pure black only. The stroke is drawn at 20, so what is counted was set by the
    // extraction and not copied from the drawing.
    auto ink = [](const GreyImage& art) { return std::count(art.pixels.begin(), art.pixels.end(), 0); };
    const auto thin = ink(ExtractLineArt(drawing, {.thickness = 0}));
    const auto thick = ink(ExtractLineArt(drawing, {.thickness = 1}));
    EXPECT_GE(thin, 4 * 200);
    EXPECT_LE(thin, 6 * 220);
    // One more pixel on both sides of 216 rows would add 432, a little above the 400 asked for.
    EXPECT_GT(thick, thin + 2 * 200);
}

TEST(LineArtExtraction, GreySquareCentresAWidePictureOnWhite) {
    // At half size the picture is 100 x 50, which leaves 25 rows of paper above and below. Rows 10
    // and 90 lie in those bands and row 50 in the picture.
    DecodedImage wide{200, 100, 4, std::vector<uint8_t>(200 * 100 * 4, 0)};
    for (size_t i = 3; i < wide.bytes.size(); i += 4) wide.bytes[i] = 255;
    const GreyImage square = GreySquare(wide, 100);
    ASSERT_EQ(square.pixels.size(), 100u * 100);
    EXPECT_EQ(square.pixels[10 * 100 + 50], 255);  // the band above and below is paper
    EXPECT_EQ(square.pixels[50 * 100 + 50], 0);
    EXPECT_EQ(square.pixels[90 * 100 + 50], 255);
}

}  // namespace
}  // namespace tinta::testing
