// The regions of a line art with the small gaps of its strokes closed: where a stroke ends near other
// ink, a bridge from its end to that ink bounds the regions; the bridges' pixels then go back to the
// regions beside them, so a fill still reaches the ink everywhere.
#pragma once

#include <cstdint>
#include <span>

#include "paint/RegionMap.h"

namespace tinta {

inline constexpr float MaxClosedGap = 8;  // pixels at 1024², scaled with the picture's longer side

// ink: width * height bytes, 1 = line pixel. Every closed region lies inside one region of the open
// map; where no stroke ends near other ink the map is the open one.
RegionMap CloseGaps(std::span<const uint8_t> ink, int width, int height);

}  // namespace tinta
