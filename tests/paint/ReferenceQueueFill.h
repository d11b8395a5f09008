// The fill as a literal per-pixel queue over float colours: the reference the span fill is measured
// and compared against.
#pragma once

#include <vector>

#include "platform/Math.h"

namespace tinta::testing {

// pixels and lineArt: width * height colours, rows bottom-up. Fills from (x, y) with the product
// line art × fill (multiply) or with the line art's shading (shadingOnly); pixels is changed in place.
void ReferenceQueueFill(std::vector<Color>& pixels, const std::vector<Color>& lineArt, int width, int height,
                        int x, int y, Color fill, bool shadingOnly = false);

}  // namespace tinta::testing
