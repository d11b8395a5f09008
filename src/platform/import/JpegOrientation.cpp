/*
 * Finds how a JPEG asks to be shown and rearranges decoded pixels to match. JpegOrientation walks
 * the file's segments to the EXIF block and passes it to OrientationInTiff, which searches its
 * first directory; Oriented then builds the picture from the resulting number. Each read is
 * preceded by a bounds check with Has, and malformed data yields 1.
 */
#include "platform/import/JpegOrientation.h"

#include <algorithm>
#include <string_view>

namespace tinta {

namespace {

constexpr uint16_t OrientationTag = 0x0112;

// Big-endian by default, as JPEG segment lengths are; an EXIF block may switch its own reader. U16
// and U32 do not check bounds, so Has must come first.
struct Reader {
    std::span<const uint8_t> bytes;
    bool littleEndian = false;

    // Subtracting after the first test avoids the overflow that at + count could have. With 10
    // bytes, at 8 and count 4, 4 <= 2 fails.
    bool Has(size_t at, size_t count) const { return at <= bytes.size() && count <= bytes.size() - at; }
    uint16_t U16(size_t at) const {
        return littleEndian ? uint16_t(bytes[at] | bytes[at + 1] << 8)
                            : uint16_t(bytes[at] << 8 | bytes[at + 1]);
    }
    uint32_t U32(size_t at) const {
        return littleEndian ? uint32_t{U16(at)} | uint32_t{U16(at + 2)} << 16
                            : uint32_t{U16(at)} << 16 | uint32_t{U16(at + 2)};
    }
};

// The orientation in the TIFF structure of an EXIF block, or 1.
int OrientationInTiff(std::span<const uint8_t> tiff) {
    Reader r{tiff};
    if (!r.Has(0, 8)) return 1;
    if (tiff[0] == 'I' && tiff[1] == 'I')
        r.littleEndian = true;
    else if (!(tiff[0] == 'M' && tiff[1] == 'M'))
        return 1;
    if (r.U16(2) != 42) return 1;
    // Offsets count from the byte-order mark, which is where `tiff` begins.
    const size_t ifd = r.U32(4);
    if (!r.Has(ifd, 2)) return 1;
    const int entries = r.U16(ifd);
    for (int i = 0; i < entries; ++i) {
        // Entries of 12 bytes follow the 2-byte count, so entry 2 starts at ifd + 26.
        const size_t entry = ifd + 2 + size_t{12} * i;
        if (!r.Has(entry, 12)) return 1;
        if (r.U16(entry) != OrientationTag) continue;
        const int value = r.U16(entry + 8);  // a SHORT sits in the first half of the value field
        return value >= 1 && value <= 8 ? value : 1;
    }
    return 1;
}

}  // namespace

int JpegOrientation(std::span<const uint8_t> file) {
    Reader r{file};
    size_t at = 2;  // after the start-of-image marker
    while (r.Has(at, 4) && file[at] == 0xff) {
        const uint8_t marker = file[at + 1];
        if (marker == 0xda || marker == 0xd9) break;  // the image data begins: no more metadata
        // The length includes its own two bytes but not the marker. At 2 with length 16, the
        // payload is 14 bytes from 6 and the next marker is at 20. A length under 2 would make
        // length - 2 wrap.
        const size_t length = r.U16(at + 2);
        if (length < 2 || !r.Has(at + 2, length)) break;
        // The explicit 6 keeps the two zero bytes, at which a plain literal would be cut off.
        constexpr std::string_view ExifHeader("Exif\0\0", 6);
        const auto segment = file.subspan(at + 4, length - 2);
        if (marker == 0xe1 && segment.size() > ExifHeader.size() &&
            std::equal(ExifHeader.begin(), ExifHeader.end(), segment.begin()))
            return OrientationInTiff(segment.subspan(ExifHeader.size()));
        at += 2 + length;
    }
    return 1;
}

DecodedImage Oriented(DecodedImage image, int orientation) {
    // 1 and values out of range leave the picture as it is.
    if (orientation <= 1 || orientation > 8) return image;
    const int w = image.width, h = image.height, c = image.channels;
    const bool turned = orientation >= 5;  // the picture's sides swap
    DecodedImage out{turned ? h : w, turned ? w : h, c, std::vector<uint8_t>(image.bytes.size())};
    // In top-down coordinates: where each shown pixel (x, y) is stored.
    const auto source = [&](int x, int y) -> std::pair<int, int> {
        switch (orientation) {
            case 2:
                return {w - 1 - x, y};
            case 3:
                return {w - 1 - x, h - 1 - y};
            case 4:
                return {x, h - 1 - y};
            case 5:
                return {y, x};
            case 6:
                // For a stored 4 x 3 picture the result is 3 x 4, and its top-left pixel comes
                // from (0, 2), the stored bottom-left.
                return {y, h - 1 - x};
            case 7:
                return {w - 1 - y, h - 1 - x};
            default:
                return {w - 1 - y, x};  // 8
        }
    };
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const auto [sx, sy] = source(x, y);
            // Rows are stored bottom-up, so the top-down sy and y are flipped on both sides of the
            // copy.
            const uint8_t* from = &image.bytes[(static_cast<size_t>(h - 1 - sy) * w + sx) * c];
            std::copy_n(from, c, &out.bytes[(static_cast<size_t>(out.height - 1 - y) * out.width + x) * c]);
        }
    return out;
}

}  // namespace tinta
