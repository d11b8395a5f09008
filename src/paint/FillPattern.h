// Light patterns multiplied into a fill, one per hue family, so that two regions whose colours look
// alike to a colour-blind child still differ in texture.
#pragma once

#include <cstdint>
#include <span>

#include "platform/Math.h"

namespace tinta {

enum class FillPattern {
    None,               // greys, white and black: nothing to tell apart by hue
    DiagonalStripes,    // reds
    Dots,               // oranges
    HorizontalStripes,  // yellows
    Crosses,            // greens
    Waves,              // teals and cyans
    VerticalStripes,    // blues
    Checks,             // purples
    Rings,              // pinks and magentas
};

// The pattern of the hue family fill belongs to.
FillPattern PatternForColour(Color fill);

// Every pattern repeats within a tile of this many page pixels each way.
inline constexpr int PatternTile = 32;

// The factor (of 255) the pattern multiplies pixel (x, y) by: 255 off its marks, a light shade on them.
uint8_t PatternShade(FillPattern pattern, int x, int y);
// The one factor the pattern's marks take (255 for None).
uint8_t PatternMark(FillPattern pattern);
// The factors of row y, for x modulo PatternTile.
std::span<const uint8_t, PatternTile> PatternRow(FillPattern pattern, int y);

}  // namespace tinta
