// Reading the files a user brings: the three formats decode to their own size over white, and every
// kind of bad file is told apart so the user hears why it cannot be used.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "imports/ImportFiles.h"
#include "platform/import/ImageFile.h"

namespace tinta::testing {
namespace {

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::vector<uint8_t> Truncated(std::vector<uint8_t> bytes) {
    // Half of the file still begins as its format does, so it is recognised and then fails in
    // decoding: Undecodable, not NotAnImage.
    bytes.resize(bytes.size() / 2);
    return bytes;
}

struct FileCase {
    const char* what;
    // A function rather than bytes, so each file is made when its case runs and not when the list
    // of cases is built.
    std::function<std::vector<uint8_t>()> make;
    // A case that expects an error leaves width and height at 0, as the test returns before it
    // compares them.
    ImageFileError error;
    int width = 0;  // of the decoded picture when it decodes
    int height = 0;
};

class ImageFiles : public ::testing::TestWithParam<FileCase> {};

TEST_P(ImageFiles, DecodeOrSayWhyNot) {
    const FileCase& c = GetParam();
    const ImageFileResult result = DecodeImageFile(c.make());
    EXPECT_EQ(result.error, c.error) << c.what;
    // An image must be there exactly when there is no error. Stopping here on a mismatch keeps the
    // lines below from reading an absent image.
    ASSERT_EQ(result.image.has_value(), c.error == ImageFileError::None) << c.what;
    if (!result.image) return;
    EXPECT_EQ(result.image->width, c.width) << c.what;
    EXPECT_EQ(result.image->height, c.height) << c.what;
    // The index below steps by 4 bytes a pixel, so another channel count must stop the test. For
    // 300 × 200 the top row starts at byte 199 * 300 * 4 = 238800.
    ASSERT_EQ(result.image->channels, 4);
    // The top-left corner is paper, opaque white (rows run bottom-up).
    const uint8_t* corner = &result.image->bytes[(static_cast<size_t>(c.height - 1) * c.width) * 4];
    // 245 leaves room for JPEG loss, while alpha has none and must be exact. The SVG paints no
    // background, so its white corner shows that it was laid over white.
    EXPECT_GE(corner[0], 245) << c.what;
    EXPECT_EQ(corner[3], 255) << c.what;
}

// The SVG's view box is 200 × 100, hence a height of half its width. The two oversized pictures
// break the limit on one edge only and are 8 pixels along the other, so it is the edge that
// counts, not the number of pixels.
INSTANTIATE_TEST_SUITE_P(
    Import, ImageFiles,
    ::testing::Values(
        FileCase{"PNG", [] { return DrawingPng(300, 200); }, ImageFileError::None, 300, 200},
        FileCase{"JPEG", [] { return DrawingJpeg(300, 200); }, ImageFileError::None, 300, 200},
        FileCase{"SVG drawn at the import's size", [] { return Bytes(DrawingSvg()); }, ImageFileError::None,
                 SvgRenderEdge, SvgRenderEdge / 2},
        FileCase{"a text file named .png", [] { return Bytes("just some notes, not a picture\n"); },
                 ImageFileError::NotAnImage},
        FileCase{"an empty file", [] { return std::vector<uint8_t>{}; }, ImageFileError::NotAnImage},
        FileCase{"a truncated PNG", [] { return Truncated(DrawingPng()); }, ImageFileError::Undecodable},
        FileCase{"a truncated JPEG header",
                 [] { return std::vector<uint8_t>{0xff, 0xd8, 0xff, 0xe0, 0, 16}; },
                 ImageFileError::Undecodable},
        FileCase{"an SVG that is not one", [] { return Bytes("<svg><g></svg"); },
                 ImageFileError::Undecodable},
        FileCase{"a PNG wider than 4096", [] { return DrawingPng(MaxImportEdge + 4, 8); },
                 ImageFileError::TooBig},
        FileCase{"a JPEG taller than 4096", [] { return DrawingJpeg(8, MaxImportEdge + 8); },
                 ImageFileError::TooBig}));

TEST(ImageFile, APhonesJpegIsTurnedAsItsOrientationSays) {
    // The edges differ so that a missing swap of width and height shows up. Orientation 6, for
    // example, turns 64 × 48 into 48 × 64 and brings the stored top-left corner to (47, 0), the
    // top right.
    constexpr int W = 64, H = 48;
    // Where the stored top-left corner shows, in top-down pixels of the shown picture.
    const struct {
        int orientation;
        int x, y;
    } cases[] = {{1, 0, 0}, {2, W - 1, 0}, {3, W - 1, H - 1}, {4, 0, H - 1},
                 {5, 0, 0}, {6, H - 1, 0}, {7, H - 1, W - 1}, {8, 0, W - 1}};
    for (const auto& c : cases) {
        const ImageFileResult result = DecodeImageFile(CornerJpeg(W, H, c.orientation));
        ASSERT_TRUE(result.image) << c.orientation;
        const DecodedImage& image = *result.image;
        const bool turned = c.orientation >= 5;
        EXPECT_EQ(image.width, turned ? H : W) << c.orientation;
        EXPECT_EQ(image.height, turned ? W : H) << c.orientation;
        // Takes top-down coordinates and flips y, as the rows run bottom-up: (47, 0) in a 48 × 64
        // picture reads row 63. One channel is enough for a black and white picture.
        const auto grey = [&](int x, int y) {
            return image.bytes[(static_cast<size_t>(image.height - 1 - y) * image.width + x) * 4];
        };
        EXPECT_LT(grey(c.x, c.y), 60) << "orientation " << c.orientation << ": the dark corner is elsewhere";
        // The diagonally opposite corner must be light, so a picture that is dark all over cannot
        // pass. The limits of 60 and 200 allow for JPEG loss.
        EXPECT_GT(grey(image.width - 1 - c.x, image.height - 1 - c.y), 200) << c.orientation;
    }
}

TEST(ImageFile, PathsThatNameNoReadableFileAreUnreadable) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tinta-image-file-test";
    std::filesystem::create_directories(folder);
    EXPECT_EQ(ReadImageFile((folder / "missing.png").string()).error, ImageFileError::Unreadable);
    // A folder exists as a path but has no bytes to read, so it counts as unreadable just like the
    // missing file.
    EXPECT_EQ(ReadImageFile(folder.string()).error, ImageFileError::Unreadable);
    const std::vector<uint8_t> png = DrawingPng();
    // The unnamed stream is closed at the end of this statement, so the bytes are on disk before
    // the read below. This good file shows that the errors above come from the paths and not from
    // the folder.
    std::ofstream((folder / "drawing.png").string(), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    EXPECT_EQ(ReadImageFile((folder / "drawing.png").string()).error, ImageFileError::None);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tinta::testing
