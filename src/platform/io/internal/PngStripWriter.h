// A PNG writer for unfiltered rows that compresses strips of rows on several threads, as one zlib
// stream: each strip is primed with the 32 KiB before it and ends on a byte boundary, so the file is
// what a single deflate would write, give or take a few bytes, in a fraction of the time.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tinta {

struct PngStripJob {
    int width = 0;                   // pixels
    int height = 0;                  // pixels
    int channels = 4;                // 3 (RGB) or 4 (RGBA)
    std::span<const uint8_t> bytes;  // rows bottom-up
    int compressionLevel = 2;        // zlib level 0 … 9
    bool runLengthStrategy = false;  // zlib Z_RLE instead of its default strategy
    int strips = 1;                  // parts compressed side by side, at least 1
};

// The whole file; empty when zlib fails.
std::vector<uint8_t> WritePngInStrips(const PngStripJob& job);

}  // namespace tinta
