/*
 * Checks the PNG encoder and decoder against each other and against files made here with libpng,
 * zlib and hand-built chunks. FormatCases describes files, WriteFile turns them into bytes, and
 * Flipped puts the expected rows into the bottom-up order of a decoded image. Round trips cover
 * the encode settings and the strip writer. The rest feeds input that must be refused or must stay
 * cheap; for the latter the decode runs in a child process, so that its memory growth can be
 * measured.
 */
#include "platform/io/Png.h"
#include "platform/io/internal/PngStripWriter.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <csetjmp>
#include <string>
#include <string_view>

#include "platform/Log.h"

namespace tinta {
namespace {

// A PNG file as libpng would write it from rows given top-down in the file's own packing, so the
// decoder meets pixel formats that EncodePng never produces.
struct FileLayout {
    int width = 0;
    int height = 0;
    int colorType = PNG_COLOR_TYPE_RGB;
    // Below 8 bits several pixels share a byte, the leftmost in the high bits; 16-bit samples take
    // two bytes, high byte first. The rows must already be packed like this, as WriteLayout passes
    // them on unchanged.
    int bitDepth = 8;
    bool interlaced = false;
    std::vector<png_color> palette;
    std::vector<uint8_t> paletteAlpha;       // tRNS entries for a palette file
    // Any colour, black included, can be a key, so no colour value could stand for "none".
    std::optional<png_color_16> colourKey;   // tRNS colour for a grey or RGB file
    std::vector<std::vector<uint8_t>> rows;  // top-down, packed
};

// libpng calls this with one piece of the file after another. The io pointer is the vector that
// WriteFile registered.
void AppendBytes(png_structp png, png_bytep data, size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Returns false when libpng reports an error. The rows vector belongs to the caller because
// libpng's error jump skips the destructors of objects created after setjmp.
bool WriteLayout(png_structp png, png_infop info, const FileLayout& layout, std::vector<png_bytep>& rows) {
    // setjmp gives 0 on the first pass, and a nonzero value when libpng jumps back here after an
    // error in one of the calls below.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, layout.width, layout.height, layout.bitDepth, layout.colorType,
                 layout.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!layout.palette.empty()) png_set_PLTE(png, info, layout.palette.data(), int(layout.palette.size()));
    if (!layout.paletteAlpha.empty()) {
        png_set_tRNS(png, info, layout.paletteAlpha.data(), int(layout.paletteAlpha.size()), nullptr);
    }
    if (layout.colourKey) png_set_tRNS(png, info, nullptr, 0, &*layout.colourKey);
    // This writes the chunks that the png_set calls above stored in info, so it must follow them
    // all.
    png_write_info(png, info);
    // png_write_image takes non-const row pointers but does not change the rows.
    for (const auto& row : layout.rows) rows.push_back(const_cast<uint8_t*>(row.data()));
    // For an interlaced file this call runs all the Adam7 passes itself, so full rows are right in
    // both cases.
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    return true;
}

// If libpng fails, the running test is marked as failed and the bytes written so far are returned.
std::vector<uint8_t> WriteFile(const FileLayout& layout) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<uint8_t> out;
    std::vector<png_bytep> rows;
    png_set_write_fn(png, &out, AppendBytes, nullptr);
    bool written = WriteLayout(png, info, layout, rows);
    png_destroy_write_struct(&png, &info);
    EXPECT_TRUE(written);
    return out;
}

// Rewrites the size in the IHDR chunk and its CRC, keeping the rest of the file.
std::vector<uint8_t> WithClaimedSize(std::vector<uint8_t> file, uint32_t width, uint32_t height) {
    // PNG stores numbers high byte first: 100000 is 0x000186A0 and becomes 00 01 86 A0.
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) file[at + i] = uint8_t(v >> (24 - 8 * i));
    };
    // The signature takes 8 bytes, the chunk length and type 4 each, so width starts at 16 and
    // height at 20. Five more bytes of format follow, and the CRC is at 29.
    put32(16, width);
    put32(20, height);
    // With a stale CRC the file could be refused for its checksum and not for its size. The 17
    // bytes are 4 of type and 13 of data.
    put32(29, uint32_t(crc32(0, file.data() + 12, 17)));  // over chunk type and data
    return file;
}

// Only the order of the rows is reversed; the bytes within a row stay as they are.
std::vector<uint8_t> Flipped(const std::vector<std::vector<uint8_t>>& topDown) {
    std::vector<uint8_t> bytes;
    for (auto row = topDown.rbegin(); row != topDown.rend(); ++row)
        bytes.insert(bytes.end(), row->begin(), row->end());
    return bytes;
}

std::vector<uint8_t> Gradient(int width, int height, int channels) {
    std::vector<uint8_t> bytes(size_t(width) * height * channels);
    // The product alone repeats every 256 bytes. The slow second term shifts the pattern, so that
    // rows or channels in the wrong place show up.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 7 + i / 13);
    return bytes;
}

struct FormatCase {
    std::string name;
    FileLayout layout;
    // This is 4 when the file has an alpha channel or a tRNS chunk, else 3.
    int channels = 0;
    std::vector<std::vector<uint8_t>> expectedTopDown;  // 8-bit RGB or RGBA
};

std::vector<FormatCase> FormatCases() {
    std::vector<png_color> rgbPalette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    std::vector<FormatCase> cases;
    cases.push_back({"Palette",
                     {3, 2, PNG_COLOR_TYPE_PALETTE, 8, false, rgbPalette, {}, {}, {{0, 1, 2}, {2, 1, 0}}},
                     3,
                     {{255, 0, 0, 0, 255, 0, 0, 0, 255}, {0, 0, 255, 0, 255, 0, 255, 0, 0}}});
    // Two bits per index: 0,1,2 packs to 0b00011000.
    cases.push_back(
        {"PackedPaletteWithAlpha",
         {3, 2, PNG_COLOR_TYPE_PALETTE, 2, false, rgbPalette, {255, 0, 128}, {}, {{0x18}, {0x90}}},
         4,
         {{255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 128}, {0, 0, 255, 128, 0, 255, 0, 0, 255, 0, 0, 255}}});
    // The first three bits of 0xA0 are 101: white, black, white; those of 0x40 are 010. A set bit
    // becomes 255, and grey is copied to all three channels.
    cases.push_back({"OneBitGrey",
                     {3, 2, PNG_COLOR_TYPE_GRAY, 1, false, {}, {}, {}, {{0xA0}, {0x40}}},
                     3,
                     {{255, 255, 255, 0, 0, 0, 255, 255, 255}, {0, 0, 0, 255, 255, 255, 0, 0, 0}}});
    // The grey value is spread over three channels and alpha is kept. The second pixel keeps its
    // colour 250 although its alpha is 0.
    cases.push_back({"GreyAlpha",
                     {2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, {}, {}, {}, {{10, 200, 250, 0}}},
                     4,
                     {{10, 10, 10, 200, 250, 250, 250, 0}}});
    // 16-bit samples are scaled to 8 bits (0x8080 is 128 · 257).
    cases.push_back({"SixteenBitRgb",
                     {2,
                      1,
                      PNG_COLOR_TYPE_RGB,
                      16,
                      false,
                      {},
                      {},
                      {},
                      {{0xFF, 0xFF, 0, 0, 0x80, 0x80, 0, 0, 0, 0, 0xFF, 0xFF}}},
                     3,
                     {{255, 0, 128, 0, 0, 255}}});
    // Only a pixel that matches the key in all three samples becomes transparent: (10, 20, 30)
    // gets alpha 0, while (10, 20, 31) gets 255.
    png_color_16 key{};
    key.red = 10;
    key.green = 20;
    key.blue = 30;
    cases.push_back({"RgbWithColourKey",
                     {2, 1, PNG_COLOR_TYPE_RGB, 8, false, {}, {}, key, {{10, 20, 30, 10, 20, 31}}},
                     4,
                     {{10, 20, 30, 0, 10, 20, 31, 255}}});

    // Adam7 works in tiles of 8 x 8, so with 9 x 9 pixels the passes also cross a tile edge.
    FormatCase interlaced{"InterlacedRgba", {9, 9, PNG_COLOR_TYPE_RGBA, 8, true, {}, {}, {}, {}}, 4, {}};
    for (int y = 0; y < 9; ++y) {
        std::vector<uint8_t> row;
        // Red grows with the column and green with the row, so a pixel that an interlace pass puts
        // in the wrong place is noticed.
        for (int x = 0; x < 9; ++x)
            row.insert(row.end(), {uint8_t(x * 20), uint8_t(y * 20), uint8_t(x + y), uint8_t(255 - x)});
        interlaced.layout.rows.push_back(row);
        interlaced.expectedTopDown.push_back(row);
    }
    cases.push_back(interlaced);
    return cases;
}

TEST(Png, DecodesEveryPixelFormatToBottomUpRgbOrRgba) {
    for (const FormatCase& c : FormatCases()) {
        SCOPED_TRACE(c.name);
        std::optional<DecodedImage> image = DecodePng(WriteFile(c.layout));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, c.layout.width);
        EXPECT_EQ(image->height, c.layout.height);
        EXPECT_EQ(image->channels, c.channels);
        EXPECT_EQ(image->bytes, Flipped(c.expectedTopDown));
    }
}

TEST(Png, RoundTripsRgbaAndRgbWithEverySetting) {
    // Neither filter nor compression level may lose anything, so each setting has to give back the
    // same bytes.
    std::vector<PngEncodeSettings> settings = {{},
                                               {6, PngFilter::Adaptive, false},
                                               {1, PngFilter::Sub, false},
                                               {1, PngFilter::Up, true},
                                               {3, PngFilter::Average, false},
                                               {0, PngFilter::Paeth, false}};
    for (int channels : {3, 4}) {
        // No flip is needed here: the encoder takes its rows in the same order in which the
        // decoder returns them.
        std::vector<uint8_t> pixels = Gradient(37, 21, channels);
        for (const PngEncodeSettings& s : settings) {
            SCOPED_TRACE("channels " + std::to_string(channels) + " level " +
                         std::to_string(s.compressionLevel));
            std::optional<DecodedImage> image = DecodePng(EncodePng(37, 21, channels, pixels, s));
            ASSERT_TRUE(image);
            EXPECT_EQ(image->width, 37);
            EXPECT_EQ(image->height, 21);
            EXPECT_EQ(image->channels, channels);
            EXPECT_EQ(image->bytes, pixels);
        }
    }
}

// Strips compressed apart must make one valid stream, as small as a single deflate's: rows of
// noise and flat runs, strips shorter and longer than deflate's 32 KiB window, RGB and RGBA.
TEST(Png, StripsCompressedApartDecodeToTheImageAtTheSizeOfOneStream) {
    for (int channels : {3, 4}) {
        const int width = 300, height = 200;
        std::vector<uint8_t> pixels(size_t(width) * height * channels);
        uint32_t seed = 7;
        for (size_t i = 0; i < pixels.size(); ++i) {
            // The multiplication wraps at 32 bits, which unsigned arithmetic defines, and the
            // fixed seed gives the same noise on each run.
            seed = seed * 1664525u + 1013904223u;
            // In every 3000 bytes the first 1000 are noise and the rest nearly constant. The noise
            // uses the top byte because the low bits of such a generator repeat after short
            // periods.
            pixels[i] = (i / 1000) % 3 == 0 ? uint8_t(seed >> 24) : uint8_t(i / 5000);
        }
        size_t single = 0;
        // One strip comes first because its file size is the measure for the others. With 5 strips
        // an RGB strip has 40 rows of 900 bytes, 36000 in all and more than the window; with 200
        // it is a single row.
        for (int strips : {1, 2, 5, 200}) {
            SCOPED_TRACE("channels " + std::to_string(channels) + ", strips " + std::to_string(strips));
            const std::vector<uint8_t> file =
                WritePngInStrips({width, height, channels, pixels, 2, false, strips});
            std::optional<DecodedImage> image = DecodePng(file);
            ASSERT_TRUE(image);
            EXPECT_EQ(image->channels, channels);
            EXPECT_EQ(image->bytes, pixels);
            if (strips == 1) single = file.size();
            // One row a strip pays a block header per row; the few strips the app uses cost nothing.
            if (strips <= 5) {
                // The file must stay less than one percent above the single stream.
                EXPECT_LT(file.size(), single + single / 100);
            }
        }
    }
}

TEST(Png, EncodeRefusesInputThatIsNoImage) {
    // These 64 bytes fit 4 x 4 pixels of four channels. Two channels are refused, 4 x 3 would need
    // 48 bytes, and an empty image is refused although its size and its data agree.
    std::vector<uint8_t> pixels(4 * 4 * 4);
    EXPECT_TRUE(EncodePng(4, 4, 2, pixels).empty());
    EXPECT_TRUE(EncodePng(4, 3, 4, pixels).empty());
    EXPECT_TRUE(EncodePng(0, 0, 4, {}).empty());
}

TEST(Png, RejectsDamagedTruncatedAndOversizedFiles) {
    // Refusals are expected here, so messages are off until the end. The checks in between are
    // EXPECTs, which do not leave the test early.
    SetLogEnabled(false);
    std::vector<uint8_t> valid = EncodePng(16, 16, 4, Gradient(16, 16, 4));
    // The lengths used below follow the format: 8 bytes of signature, 33 with the whole IHDR chunk
    // (4 length, 4 type, 13 data, 4 CRC), and 12 at the end for the empty IEND chunk.
    auto cut = [&](size_t length) { return std::vector<uint8_t>(valid.begin(), valid.begin() + length); };
    std::vector<uint8_t> damagedData = valid;
    // XOR with a nonzero mask is sure to change the byte, and no checksum is adjusted to match.
    damagedData[valid.size() / 2] ^= 0x5A;
    std::vector<uint8_t> garbage(500);
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = uint8_t(i * 31 + 7);
    std::vector<uint8_t> garbageAfterSignature = garbage;
    // The real signature gets the garbage past a check of the first 8 bytes, so that the bytes
    // after it are read as chunks.
    std::copy(valid.begin(), valid.begin() + 8, garbageAfterSignature.begin());

    struct Case {
        std::string name;
        std::vector<uint8_t> file;
    };
    // The last two entries put one edge each over the limit, the width in one and the height in
    // the other.
    std::vector<Case> cases = {
        {"empty", {}},
        {"garbage", garbage},
        {"garbage after the signature", garbageAfterSignature},
        {"signature only", cut(8)},
        {"cut after the header", cut(33)},
        {"cut inside the image data", cut(valid.size() / 2)},
        {"cut before the end chunk", cut(valid.size() - 12)},
        {"damaged image data", damagedData},
        // Only a header: it must be refused before anything of that size is allocated.
        {"header claiming 100000 x 100000", WithClaimedSize(valid, 100000, 100000)},
        {"valid file 5000 x 10", EncodePng(5000, 10, 3, std::vector<uint8_t>(5000 * 10 * 3, 90))},
        {"valid file 10 x 4097", EncodePng(10, 4097, 3, std::vector<uint8_t>(10 * 4097 * 3, 90))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(DecodePng(c.file));
    }
    SetLogEnabled(true);
}

TEST(Png, AcceptsTheLargestEdgeInTheWidestPixelFormat) {
    // The limit is inclusive: an edge of exactly MaxPngEdge has to decode.
    std::vector<uint8_t> pixels(MaxPngEdge * 2 * 3, 200);
    std::optional<DecodedImage> image = DecodePng(EncodePng(MaxPngEdge, 2, 3, pixels));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, MaxPngEdge);

    // 64 bits a pixel, interlaced: libpng's largest row buffers, which must fit its memory budget.
    FileLayout wide{MaxPngEdge, 3, PNG_COLOR_TYPE_RGBA, 16, true, {}, {}, {}, {}};
    // Four samples of two bytes make 8 bytes a pixel, so each packed row is MaxPngEdge * 8 bytes
    // long.
    wide.rows.assign(3, std::vector<uint8_t>(MaxPngEdge * 8, 0x7F));
    image = DecodePng(WriteFile(wide));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, MaxPngEdge);
    EXPECT_EQ(image->channels, 4);
}

// Hostile files

void AppendChunk(std::vector<uint8_t>& file, std::string_view type, std::span<const uint8_t> data,
                 uint32_t declaredLength) {
    // The declared length is written as given and not compared with the data, so that callers can
    // build a chunk whose length field is false.
    for (int i = 0; i < 4; ++i) file.push_back(uint8_t(declaredLength >> (24 - 8 * i)));
    const size_t typeAt = file.size();
    file.insert(file.end(), type.begin(), type.end());
    file.insert(file.end(), data.begin(), data.end());
    // A chunk's CRC covers its type and data but not its length, so it starts at the type.
    const auto crc = uint32_t(crc32(0, file.data() + typeAt, uInt(file.size() - typeAt)));
    for (int i = 0; i < 4; ++i) file.push_back(uint8_t(crc >> (24 - 8 * i)));
}

// A 1 x 1 RGB picture whose tEXt chunk, before the image data, carries textBytes bytes but declares
// declaredLength; padTo, when given, sets the text so that the whole file has that size.
std::vector<uint8_t> PictureWithText(size_t textBytes, uint32_t declaredLength, size_t padTo = 0) {
    // Width 1 and height 1 take four bytes each, then come 8 bits a sample, the colour type, and
    // zeros for compression, filter and interlace method.
    const uint8_t header[13] = {0, 0, 0, 1, 0, 0, 0, 1, 8, PNG_COLOR_TYPE_RGB, 0, 0, 0};
    const uint8_t row[4] = {0, 255, 0, 0};  // filter byte, one red pixel
    // compressBound gives room for the worst case. compress then reports the real size, and the
    // buffer is cut to it.
    std::vector<uint8_t> deflated(compressBound(sizeof row));
    uLongf deflatedSize = deflated.size();
    compress(deflated.data(), &deflatedSize, row, sizeof row);
    deflated.resize(deflatedSize);

    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    AppendChunk(file, "IHDR", header, sizeof header);
    // A chunk costs 12 bytes beside its data. For 364 bytes in all, the 33 so far, the frames of
    // three chunks (36) and the deflated row are taken off, which leaves 295 minus the deflated
    // size for the text.
    if (padTo) textBytes = padTo - file.size() - 12 - (12 + deflated.size()) - 12;
    std::vector<uint8_t> text(textBytes, 'x');
    // The text must hold at least 8 bytes, seven letters and the zero, or this would write past
    // its end.
    std::copy_n("Comment", 8, text.begin());  // keyword and its terminator
    AppendChunk(file, "tEXt", text, declaredLength);
    AppendChunk(file, "IDAT", deflated, uint32_t(deflated.size()));
    AppendChunk(file, "IEND", {}, 0);
    return file;
}

struct DecodeFootprint {
    bool decoded = false;
    long peakGrowthKiB = 0;  // how far the decode raised the peak resident size
};

// Decodes in a forked child, whose peak resident size counts only what the decode itself touched
// (an allocation that is never written would not show, but libpng clears every chunk buffer).
DecodeFootprint DecodeInChild(const std::vector<uint8_t>& file) {
    // Memory written after a fork is not shared, so the child sends its result back through a
    // pipe.
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        DecodeFootprint footprint;
        footprint.decoded = DecodePng(file).has_value();
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        // The peak never falls, so the difference is how far the decode rose above the earlier
        // high mark. Linux counts it in KiB.
        footprint.peakGrowthKiB = after.ru_maxrss - before.ru_maxrss;
        // A struct this small passes through the pipe in one piece, so a single read on the other
        // side gets it whole.
        const bool sent = write(pipeEnds[1], &footprint, sizeof footprint) == sizeof footprint;
        // _exit skips the exit handlers and stdio buffers copied from the parent, which would
        // otherwise run or be flushed a second time.
        _exit(sent ? 0 : 1);
    }
    // While the parent holds a write end open, a read never sees end of file. If the child died
    // without writing, the read below would then wait forever.
    close(pipeEnds[1]);
    DecodeFootprint footprint;
    const bool received = read(pipeEnds[0], &footprint, sizeof footprint) == sizeof footprint;
    close(pipeEnds[0]);
    int status = 0;
    // This reaps the child and tells a normal exit from an end by a signal.
    waitpid(child, &status, 0);
    EXPECT_TRUE(received && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the decoding child failed";
    return footprint;
}

TEST(Png, NoFileMakesTheDecodeNeedMuchMoreThanItsPixels) {
    SetLogEnabled(false);
    constexpr uint32_t OneGiBText = 1'073'741'861;
    // The first argument has no effect here because the total size of 364 decides how long the
    // text is.
    const std::vector<uint8_t> declaresOneGiB = PictureWithText(0, OneGiBText, 364);
    ASSERT_EQ(declaresOneGiB.size(), 364u);
    // A header of 4096 x 4096 RGBA (64 MiB of pixels) with one byte of image data.
    std::vector<uint8_t> hugeHeader(declaresOneGiB.begin(), declaresOneGiB.begin() + 33);
    // The colour type is at offset 25: the IHDR data starts at 16, with 8 bytes of size and 1 of
    // bit depth before it. It is changed before WithClaimedSize, which computes the CRC anew.
    hugeHeader[25] = PNG_COLOR_TYPE_RGBA;
    hugeHeader = WithClaimedSize(hugeHeader, MaxPngEdge, MaxPngEdge);
    const uint8_t oneByte[1] = {0x78};
    AppendChunk(hugeHeader, "IDAT", oneByte, 1);
    AppendChunk(hugeHeader, "IEND", {}, 0);

    struct Case {
        std::string name;
        std::vector<uint8_t> file;
        bool decodes = false;
    };
    const std::vector<Case> cases = {
        {"364 bytes declaring 1 GiB of text", declaresOneGiB, false},
        {"4096 x 4096 header with one byte of image data", hugeHeader, false},
        // Real metadata larger than the budget is skipped, not refused.
        {"1 x 1 picture with 16 MiB of text", PictureWithText(16 << 20, 16 << 20), true},
    };
    // This is 8 MiB, below the 16 MiB of text and the 64 MiB of pixels in the cases above, so a
    // decode that fills memory for either of them fails the check.
    constexpr long LimitKiB = 8 << 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodeFootprint footprint = DecodeInChild(c.file);
        EXPECT_EQ(footprint.decoded, c.decodes);
        EXPECT_LT(footprint.peakGrowthKiB, LimitKiB);
    }
    SetLogEnabled(true);
}

}  // namespace
}  // namespace tinta
