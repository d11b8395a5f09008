// How different two colours look: CIELAB (D65) and the CIEDE2000 colour difference.
#pragma once

#include "platform/Math.h"

namespace tinta {

struct Lab {
    double l = 0;  // lightness, 0 (black) … 100 (white)
    double a = 0;  // green (−) to red (+)
    double b = 0;  // blue (−) to yellow (+)
};

Lab SrgbToLab(Color32 colour);
// ΔE00: about 1 is the smallest difference an eye notices side by side; 3 reads as one colour.
double Ciede2000(const Lab& first, const Lab& second);

}  // namespace tinta
