#include "paint/WhitePixels.h"

#include <cstring>

namespace tinta {

namespace {

constexpr int BlockPixels = 4096;

int NearWhite(uint32_t rgba) {
    return ((rgba & 0xff) + ((rgba >> 8) & 0xff) + ((rgba >> 16) & 0xff)) >= NearWhiteSum;
}

// A block of a fixed size, so the compiler vectorises it without a remainder loop.
int CountFullBlock(const uint8_t* p) {
    int found = 0;
    for (int i = 0; i < BlockPixels; ++i) {
        uint32_t word;
        std::memcpy(&word, p + i * 4, 4);
        found += NearWhite(word);
    }
    return found;
}

}  // namespace

int CountNearWhitePixels(std::span<const uint8_t> pixels, int bytesPerPixel, int stopAbove) {
    // Counted per block without a branch per pixel; the early stop is checked per block, which keeps
    // the scan short while white regions remain.
    const size_t count = pixels.size() / bytesPerPixel;
    const uint8_t* p = pixels.data();
    int found = 0;
    size_t i = 0;
    if (bytesPerPixel == 4) {
        for (; i + BlockPixels <= count; i += BlockPixels) {
            found += CountFullBlock(p + i * 4);
            if (found > stopAbove) return stopAbove + 1;
        }
    }
    for (; i < count; ++i) {
        const uint8_t* q = p + i * bytesPerPixel;
        found += (q[0] + q[1] + q[2]) >= NearWhiteSum;
        if (found > stopAbove) return stopAbove + 1;
    }
    return found;
}

}  // namespace tinta
