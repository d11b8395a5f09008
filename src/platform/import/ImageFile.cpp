/*
 * Turns a picture's bytes, or the file at a path, into opaque four-channel pixels, or into one
 * error that says which stage refused it. ReadImageFile checks the path and the size before
 * loading, then hands the bytes to DecodeImageFile, which picks a decoder by content and ignores
 * the file name. The raster decoders compare the header's size with MaxImportEdge before they
 * decode pixels, while an SVG is scaled to a fixed edge instead. No state is kept between calls.
 */
#include "platform/import/ImageFile.h"

#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

#include <librsvg/rsvg.h>

#include "platform/import/JpegOrientation.h"

namespace tinta {

namespace {

enum class FileKind { Png, Jpeg, Svg, Other };

// Each signature test checks the length first, so an empty or very short file falls through to
// Other without a read past its end.
FileKind KindOf(std::span<const uint8_t> file) {
    static constexpr uint8_t PngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (file.size() >= 8 && std::equal(std::begin(PngSignature), std::end(PngSignature), file.begin()))
        return FileKind::Png;
    if (file.size() >= 3 && file[0] == 0xff && file[1] == 0xd8 && file[2] == 0xff) return FileKind::Jpeg;
    // SVG is text: an "<svg" element near the start, after an optional declaration and comments.
    const std::string_view head(reinterpret_cast<const char*>(file.data()),
                                std::min<size_t>(file.size(), 4096));
    // A zero byte rules out binary data that happens to contain "<svg". An element that starts
    // beyond the first 4096 bytes is not found, and the file counts as Other.
    if (head.find("<svg") != std::string_view::npos && head.find('\0') == std::string_view::npos)
        return FileKind::Svg;
    return FileKind::Other;
}

// The caller must ensure that four bytes exist from `at`. Widening each byte before the shift
// keeps a high first byte out of a signed int's sign bit; 00 00 04 00 gives 1024.
uint32_t BigEndian32(std::span<const uint8_t> bytes, size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 |
           bytes[at + 3];
}

// The parameters are 64-bit so that a PNG's unsigned 32-bit size stays positive: 0xffffffff would
// be -1 as an int and pass the test.
bool EdgesFit(int64_t width, int64_t height) {
    return width <= MaxImportEdge && height <= MaxImportEdge;
}

// Alpha over white, so a transparent background reads as paper.
DecodedImage OverWhite(DecodedImage image) {
    if (image.channels == 4) {
        for (size_t i = 0; i + 3 < image.bytes.size(); i += 4) {
            const int alpha = image.bytes[i + 3];
            // Adding 127 before dividing by 255 rounds to nearest. Black at alpha 128 gives (0 +
            // 255 * 127 + 127) / 255 = 127; alpha 255 keeps the value and alpha 0 gives 255.
            for (int c = 0; c < 3; ++c)
                image.bytes[i + c] =
                    static_cast<uint8_t>((image.bytes[i + c] * alpha + 255 * (255 - alpha) + 127) / 255);
            image.bytes[i + 3] = 255;
        }
        return image;
    }
    // Any channel count other than 4 is read as three bytes a pixel.
    DecodedImage rgba{image.width, image.height, 4,
                      std::vector<uint8_t>(size_t{4} * image.width * image.height)};
    for (size_t p = 0, n = size_t{1} * image.width * image.height; p < n; ++p) {
        std::copy_n(&image.bytes[p * 3], 3, &rgba.bytes[p * 4]);
        rgba.bytes[p * 4 + 3] = 255;
    }
    return rgba;
}

// The width sits at byte 16 and the height at byte 20, after the 8-byte signature and the first
// chunk's 4-byte length and 4-byte type. A file under 24 bytes skips the size test and is left to
// DecodePng.
ImageFileResult DecodePngFile(std::span<const uint8_t> file) {
    // The header's size first, so a huge picture is told from a broken one.
    if (file.size() >= 24 && !EdgesFit(BigEndian32(file, 16), BigEndian32(file, 20)))
        return {std::nullopt, ImageFileError::TooBig};
    auto image = DecodePng(file);
    if (!image) return {std::nullopt, ImageFileError::Undecodable};
    return {OverWhite(std::move(*image)), ImageFileError::None};
}

ImageFileResult DecodeJpegFile(std::span<const uint8_t> file) {
    // The handle owns the decompressor, so every early return below frees it.
    std::unique_ptr<void, int (*)(tjhandle)> handle(tjInitDecompress(), tjDestroy);
    if (!handle) return {std::nullopt, ImageFileError::Undecodable};
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    if (tjDecompressHeader3(handle.get(), file.data(), static_cast<unsigned long>(file.size()), &width,
                            &height, &subsampling, &colourspace) != 0 ||
        width <= 0 || height <= 0)
        return {std::nullopt, ImageFileError::Undecodable};
    // This must precede the pixel buffer, whose size comes straight from the file's header.
    if (!EdgesFit(width, height)) return {std::nullopt, ImageFileError::TooBig};
    // Opaque white under any rows a damaged file leaves undecoded: they read as paper.
    DecodedImage image{width, height, 4, std::vector<uint8_t>(size_t{4} * width * height, 255)};
    // LIMITSCANS refuses a progressive file built to take minutes; a warning (a few stray bytes,
    // a missing end) still leaves a picture.
    if (tjDecompress2(handle.get(), file.data(), static_cast<unsigned long>(file.size()), image.bytes.data(),
                      width, 0, height, TJPF_RGBA, TJFLAG_BOTTOMUP | TJFLAG_LIMITSCANS) != 0 &&
        tjGetErrorCode(handle.get()) == TJERR_FATAL)
        return {std::nullopt, ImageFileError::Undecodable};
    // A phone's photo is stored as its sensor saw it; the tag says how it was held.
    return {Oriented(image, JpegOrientation(file)), ImageFileError::None};
}

// The SVG's own size in pixels, else its view box's.
bool SvgSize(RsvgHandle* handle, double& width, double& height) {
    // This fails for a size that has no pixel value, such as a percentage, and the view box then
    // supplies the size and proportions.
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) && width > 0 && height > 0)
        return true;
    gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
    RsvgLength w, h;
    RsvgRectangle viewBox;
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &w, &hasHeight, &h, &hasViewBox, &viewBox);
    // The flag is tested first because viewBox is only filled in when the document has one.
    if (!hasViewBox || viewBox.width <= 0 || viewBox.height <= 0) return false;
    width = viewBox.width;
    height = viewBox.height;
    return true;
}

ImageFileResult DecodeSvgFile(std::span<const uint8_t> file) {
    GError* error = nullptr;
    // Without a base file, the document cannot reach other files.
    std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
        rsvg_handle_new_from_data(file.data(), file.size(), &error), g_object_unref);
    // A failed parse leaves the handle null and returns just below, so `error` is still null when
    // the render call receives it.
    if (error) g_error_free(error);
    double width = 0, height = 0;
    if (!handle || !SvgSize(handle.get(), width, height)) return {std::nullopt, ImageFileError::Undecodable};
    // A vector picture is drawn at the size it will be coloured at.
    const double scale = SvgRenderEdge / std::max(width, height);
    // A 200 x 100 drawing has scale 5.12 and becomes 1024 x 512. The minimum of 1 keeps a very
    // thin one drawable: 5000 x 1 would round to a height of 0.
    const int w = std::max(1, static_cast<int>(std::lround(width * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(height * scale)));
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), cairo_surface_destroy);
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr(cairo_create(surface.get()), cairo_destroy);
    // White goes down before the drawing, so transparent parts blend with it and every pixel ends
    // opaque. Cairo stores colours premultiplied by alpha, and at full alpha they can be copied as
    // they are.
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    const RsvgRectangle viewport{0, 0, static_cast<double>(w), static_cast<double>(h)};
    const bool drawn = rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error);
    if (error) g_error_free(error);
    if (!drawn) return {std::nullopt, ImageFileError::Undecodable};
    // Cairo requires a flush before its pixels are read directly.
    cairo_surface_flush(surface.get());
    const uint8_t* data = cairo_image_surface_get_data(surface.get());
    // A row may be padded beyond 4 * w bytes, so rows are stepped by the stride.
    const int stride = cairo_image_surface_get_stride(surface.get());
    DecodedImage image{w, h, 4, std::vector<uint8_t>(size_t{4} * w * h)};
    for (int y = 0; y < h; ++y) {
        // Cairo's rows run top-down with native-endian ARGB words; the paper under them is opaque.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        // Row 0, the top, lands in the last output row, which makes the result bottom-up.
        uint8_t* out = &image.bytes[size_t{4} * w * (h - 1 - y)];
        for (int x = 0; x < w; ++x) {
            // The word 0xff102030 yields red 0x10, green 0x20 and blue 0x30; each cast keeps the
            // low byte.
            out[4 * x] = static_cast<uint8_t>(row[x] >> 16);
            out[4 * x + 1] = static_cast<uint8_t>(row[x] >> 8);
            out[4 * x + 2] = static_cast<uint8_t>(row[x]);
            out[4 * x + 3] = 255;
        }
    }
    return {std::move(image), ImageFileError::None};
}

}  // namespace

ImageFileResult DecodeImageFile(std::span<const uint8_t> file) {
    // Checked here as well as in ReadImageFile, since bytes can arrive without passing through a
    // path.
    if (file.size() > MaxImportFileBytes) return {std::nullopt, ImageFileError::TooBig};
    switch (KindOf(file)) {
        case FileKind::Png:
            return DecodePngFile(file);
        case FileKind::Jpeg:
            return DecodeJpegFile(file);
        case FileKind::Svg:
            return DecodeSvgFile(file);
        case FileKind::Other:
            break;
    }
    return {std::nullopt, ImageFileError::NotAnImage};
}

ImageFileResult ReadImageFile(const std::string& path) {
    // With an error code, a missing or forbidden path becomes Unreadable instead of an exception.
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // A directory or device is refused before its size is asked for.
    if (ec || !std::filesystem::is_regular_file(status)) return {std::nullopt, ImageFileError::Unreadable};
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return {std::nullopt, ImageFileError::Unreadable};
    // The size is tested before a buffer of that size is allocated.
    if (size > MaxImportFileBytes) return {std::nullopt, ImageFileError::TooBig};
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes(size);
    // A read shorter than the measured size fails as a whole. An empty file reads successfully and
    // ends as NotAnImage.
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        return {std::nullopt, ImageFileError::Unreadable};
    return DecodeImageFile(bytes);
}

}  // namespace tinta
