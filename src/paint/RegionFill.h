// Colours one region of the line art into an RGBA8 image of the same size.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "paint/FillPattern.h"
#include "paint/LineArt.h"
#include "platform/Math.h"
#include "platform/render/PixelImage.h"

namespace tinta {

enum class FillShading {
    Multiply,    // new pixel = line art × fill colour, alpha too (bucket and erase)
    ShadingOnly  // new pixel = line art's colour with alpha 1 − its mean grey
};

// The region a tap at (x, y) fills: the pixel's own region, or for a tap on a line the region of the
// pixel to its left; -1 when there is none.
int TappedRegion(const LineArt& art, int x, int y);

// The pixels a tap at (x, y) would fill lie inside this rectangle; nothing when no region is tapped.
std::optional<PixelRect> TappedRegionBounds(const LineArt& art, int x, int y);

// Writes the new colour into every pixel of the tapped region of rgba (the line art's size, four
// bytes per pixel) and returns the number of pixels written; 0 when the sizes differ. A pattern
// multiplies r, g and b of a Multiply fill further, alpha staying.
int FillRegion(const LineArt& art, std::span<uint8_t> rgba, int x, int y, Color fill, FillShading shading,
               FillPattern pattern = FillPattern::None);

}  // namespace tinta
