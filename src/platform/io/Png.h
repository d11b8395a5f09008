// PNG decoding and encoding on libpng, in the engine's bottom-up row order.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tinta {

struct DecodedImage {
    int width = 0;               // pixels
    int height = 0;              // pixels
    int channels = 4;            // 3 (RGB) or 4 (RGBA)
    std::vector<uint8_t> bytes;  // rows bottom-up, channels bytes per pixel
};

inline constexpr int MaxPngEdge = 4096;  // pixels; larger files are refused

// Returns nothing for a file that fails to parse or is larger than MaxPngEdge in either direction.
// Ancillary chunks other than tRNS are skipped unread, and a decode needs no more memory than the
// image's pixels plus about 1 MiB whatever the file declares; a file that would need more is refused.
std::optional<DecodedImage> DecodePng(std::span<const uint8_t> file);

// Row filter applied before compression; Adaptive lets libpng pick one per row.
enum class PngFilter { None, Sub, Up, Average, Paeth, Adaptive };

// Chosen by bench/PngBench.cpp on a coloured page (flat regions, grey line art): level 2 without a row
// filter encodes as fast as level 1 with a 4 % smaller file; filters and higher levels cost far more time.
struct PngEncodeSettings {
    int compressionLevel = 2;            // zlib level 0 … 9
    PngFilter filter = PngFilter::None;  // row filter
    bool runLengthStrategy = false;      // zlib Z_RLE instead of its default strategy
};

// channels is 3 or 4; rows bottom-up. Returns an empty vector for a size or byte count that does not
// describe an image.
std::vector<uint8_t> EncodePng(int width, int height, int channels, std::span<const uint8_t> bytes);
std::vector<uint8_t> EncodePng(int width, int height, int channels, std::span<const uint8_t> bytes,
                               const PngEncodeSettings& settings);

}  // namespace tinta
