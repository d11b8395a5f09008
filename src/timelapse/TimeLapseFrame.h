// A replay's pixels as an exported frame: over white (a shading fill leaves texels partly
// transparent, and the page under them is white), at the export's size.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tinta {

// rgba: width × height RGBA8 pixels, rows bottom-up. Returns size × size opaque RGBA8, rows bottom-up,
// resampled bilinearly when the sizes differ.
std::vector<uint8_t> TimeLapseFrame(std::span<const uint8_t> rgba, int width, int height, int size);

}  // namespace tinta
