// The fixed colours of the paint screen's standard pens and shade pens.
#pragma once

#include <span>

#include "platform/Math.h"

namespace tinta {

inline constexpr int PaletteColorsPerPage = 10;
inline constexpr int StandardColorPages = 22;  // pages 0 … 21 of pens mode; page 0 holds the basics
inline constexpr int StandardColorCount = StandardColorPages * PaletteColorsPerPage;
inline constexpr int ShadeColorPages = 12;
inline constexpr int ShadeColorCount = ShadeColorPages * PaletteColorsPerPage;

// penColors: entry i is the colour of standard pen i, all opaque.
std::span<const Color32> StandardColors();

// shadesColors: entry i is the colour of shade pen i, all opaque.
std::span<const Color32> ShadeColors();

}  // namespace tinta
