// Which region a tap means when it lands on a line or on a region too small for a finger: the
// smallest region within the finger's reach, as a child expects ("if you hit the border, the smallest
// area next to it").
#pragma once

#include "paint/LineArt.h"

namespace tinta {

struct TapReach {
    float radius = 0;      // texture pixels around the tap that the finger (or pointer) covers
    float screenArea = 1;  // texture pixels one pixel of the reference screen covers at the current zoom
};

inline constexpr float ReachScreenHeight = 960;  // screen pixels the sizes below are given for
inline constexpr float TouchReach = 12;          // screen pixels: about 2 mm of a phone
inline constexpr float PointerReach = 4;         // the mouse hits where it points
inline constexpr float SpeckArea = 9;            // screen pixels: a region smaller than 3 × 3 is not seen
inline constexpr float AimedArea = 36;           // screen pixels: no finger aims at less than 6 × 6

struct TapSeed {
    int x = 0;
    int y = 0;
};

// The pixel a tap at (x, y) fills from. A region a finger can aim at keeps the tap; on a line or a
// smaller region the smallest region with a pixel in reach (specks only when nothing else is near)
// gives its pixel nearest to the tap. With no region in reach the tap stays where it was.
TapSeed ReachedSeed(const LineArt& art, int x, int y, const TapReach& reach);

}  // namespace tinta
