/*
 * Builds the test files in memory: computed pixels go through the PNG or JPEG encoder, and the SVG
 * is fixed text. The PNG and the JPEG drawing share one pixel source, so they differ only in
 * format, while the corner JPEG gets its orientation spliced into the finished file.
 */
#include "imports/ImportFiles.h"

#include <turbojpeg.h>

#include <cmath>
#include <memory>

#include "platform/io/Png.h"

namespace tinta::testing {

namespace {

std::vector<uint8_t> DrawingRgb(int width, int height) {
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3, 255);
    // For 300 × 200 the centre is (150, 100) and the radius 80. The ring covers distances between
    // 77 and 83, and the cross, cut off at the radius, divides the disc into four.
    const float cx = width / 2.0f, cy = height / 2.0f, radius = std::min(width, height) * 0.4f;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float d = std::hypot(x - cx, y - cy);
            const bool ring = std::abs(d - radius) < 3;
            const bool cross = (std::abs(x - cx) < 2 || std::abs(y - cy) < 2) && d < radius;
            if (ring || cross)
                for (int c = 0; c < 3; ++c) rgb[(static_cast<size_t>(y) * width + x) * 3 + c] = 20;
        }
    return rgb;
}

}  // namespace

std::vector<uint8_t> DrawingPng(int width, int height) {
    return EncodePng(width, height, 3, DrawingRgb(width, height));
}

namespace {

std::vector<uint8_t> Jpeg(const std::vector<uint8_t>& rgb, int width, int height, int flags) {
    std::unique_ptr<void, int (*)(tjhandle)> jpeg(tjInitCompress(), tjDestroy);
    unsigned char* file = nullptr;
    unsigned long size = 0;
    std::vector<uint8_t> bytes;
    // A null buffer makes the library allocate the file, so it is copied and then released with
    // tjFree. Pitch 0 means rows without padding. If compression fails, the result is empty.
    if (tjCompress2(jpeg.get(), rgb.data(), width, 0, height, TJPF_RGB, &file, &size, TJSAMP_420, 85,
                    flags) == 0)
        bytes.assign(file, file + size);
    tjFree(file);
    return bytes;
}

}  // namespace

std::vector<uint8_t> DrawingJpeg(int width, int height) {
    return Jpeg(DrawingRgb(width, height), width, height, 0);
}

std::vector<uint8_t> CornerJpeg(int width, int height, int orientation) {
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3, 255);
    // Both edges must be at least 16, or this writes past the rows.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            for (int c = 0; c < 3; ++c) rgb[(static_cast<size_t>(y) * width + x) * 3 + c] = 0;
    std::vector<uint8_t> file = Jpeg(rgb, width, height, 0);  // rows top-down, as the camera stores them
    // An APP1 segment after the start marker: "Exif", a big-endian TIFF header and one IFD entry.
    const std::vector<uint8_t> exif = {
        0xff, 0xe1, 0, 34, 'E', 'x',  'i',  'f', 0, 0, 'M', 'M', 0, 42, 0,
        0,    0,    8, 0,  1,   0x01, 0x12, 0,   3, 0, 0,   0,   1, 0,  static_cast<uint8_t>(orientation),
        0,    0,    0, 0,  0,   0};
    // Offset 2 is just behind the two-byte start marker. The segment has 36 bytes; its length
    // field says 34 because it leaves out the segment's own marker.
    file.insert(file.begin() + 2, exif.begin(), exif.end());
    return file;
}

std::string DrawingSvg() {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100">
  <rect x="5" y="5" width="190" height="90" fill="none" stroke="#111" stroke-width="3"/>
  <circle cx="60" cy="50" r="30" fill="none" stroke="#111" stroke-width="3"/>
  <line x1="120" y1="5" x2="120" y2="95" stroke="#111" stroke-width="3"/>
</svg>
)";
}

}  // namespace tinta::testing
