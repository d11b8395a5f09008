// The completion test's count of near-white pixels (red + green + blue of at least 753).
#pragma once

#include <cstdint>
#include <span>

namespace tinta {

inline constexpr int NearWhiteSum = 753;       // 3 × 251: all three channels near 255
inline constexpr int MaxWhitePixelsLeft = 20;  // a picture with at most this many is complete

// Counts near-white pixels of rgba (bytesPerPixel 3 or 4), stopping as soon as the count passes
// stopAbove; the result is then stopAbove + 1.
int CountNearWhitePixels(std::span<const uint8_t> pixels, int bytesPerPixel, int stopAbove);

}  // namespace tinta
