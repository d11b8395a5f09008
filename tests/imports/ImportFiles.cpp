#include "imports/ImportFiles.h"

#include <turbojpeg.h>

#include <cmath>
#include <memory>

#include "platform/io/Png.h"

namespace tinta::testing {

namespace {

std::vector<uint8_t> DrawingRgb(int width, int height) {
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3, 255);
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

std::vector<uint8_t> DrawingJpeg(int width, int height) {
    std::vector<uint8_t> rgb = DrawingRgb(width, height);
    std::unique_ptr<void, int (*)(tjhandle)> jpeg(tjInitCompress(), tjDestroy);
    unsigned char* file = nullptr;
    unsigned long size = 0;
    std::vector<uint8_t> bytes;
    if (tjCompress2(jpeg.get(), rgb.data(), width, 0, height, TJPF_RGB, &file, &size, TJSAMP_420, 85, 0) == 0)
        bytes.assign(file, file + size);
    tjFree(file);
    return bytes;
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
