// Arabic text for a renderer that draws code points left to right and joins nothing itself.
#pragma once

#include <string>
#include <string_view>

namespace tinta {

// Returns the display form of an Arabic text: letters in their joined presentation forms
// (U+FB50–FDFF, U+FE70–FEFF, lam-alef as one ligature), each line in visual order stored left to
// right, harakat (U+064B–065F, U+0670) removed and the digits 0–9 turned into Arabic-Indic digits.
// Lines ("\n") are reordered one by one. Invalid UTF-8 comes back as U+FFFD.
std::string ShapeArabic(std::string_view utf8);

}  // namespace tinta
