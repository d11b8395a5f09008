#include "paint/WhitePixels.h"

#include <algorithm>

namespace tinta {

int CountNearWhitePixels(std::span<const uint8_t> pixels, int bytesPerPixel, int stopAbove) {
    // Counted in blocks without a branch per pixel so the loop vectorises; the early stop is
    // checked per block, which keeps the scan short while white regions remain.
    constexpr size_t BlockPixels = 4096;
    const size_t count = pixels.size() / bytesPerPixel;
    const uint8_t* p = pixels.data();
    int found = 0;
    for (size_t start = 0; start < count; start += BlockPixels) {
        const size_t end = std::min(count, start + BlockPixels);
        int inBlock = 0;
        if (bytesPerPixel == 4) {
            for (size_t i = start; i < end; ++i)
                inBlock += (p[i * 4] + p[i * 4 + 1] + p[i * 4 + 2]) >= NearWhiteSum;
        } else {
            for (size_t i = start; i < end; ++i)
                inBlock += (p[i * 3] + p[i * 3 + 1] + p[i * 3 + 2]) >= NearWhiteSum;
        }
        found += inBlock;
        if (found > stopAbove) return stopAbove + 1;
    }
    return found;
}

}  // namespace tinta
