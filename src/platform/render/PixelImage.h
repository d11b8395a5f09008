// Pixel rectangles and premultiplied images: the renderer's intermediate forms between textures and
// the target.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tinta {

// Half-open pixel rectangle [x0, x1) × [y0, y1), y up.
struct PixelRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    int Width() const { return x1 - x0; }
    int Height() const { return y1 - y0; }
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    PixelRect Intersect(const PixelRect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool operator==(const PixelRect&) const = default;
};

// RGBA8 with colour premultiplied by alpha, rows bottom-up.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes
    bool opaque = true;         // every alpha is 255

    const uint8_t* Row(int y) const { return rgba.data() + static_cast<size_t>(y) * width * 4; }
};

}  // namespace tinta
