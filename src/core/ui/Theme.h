// The UI's named colours: the plum ink of the art, the papers behind the screens and the fills of the
// pills and highlights, so a screen names a colour instead of repeating its channels.
#pragma once

#include "platform/Math.h"

namespace tinta::theme {

// A colour given by 8-bit channels, as the drawn panels' colours were chosen.
constexpr Color Rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}
constexpr Color WithAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

inline constexpr Color Ink{0.24f, 0.17f, 0.37f, 1};    // the plum of the UI art's outlines; every text
inline constexpr Color InkRim = Rgb(61, 44, 94);       // that plum on the rims of the drawn panels
inline constexpr Color Cream{1.0f, 0.97f, 0.9f, 1};    // paper of the paint and filters screens
inline constexpr Color White{1, 1, 1, 1};              // untinted art
inline constexpr Color Mint{0.72f, 1.0f, 0.62f, 1};    // go-ahead pills: download, "I love it"
inline constexpr Color Sun{1.0f, 0.82f, 0.4f, 1};      // the current item's highlight; the rate pill
inline constexpr Color Lilac{0.91f, 0.86f, 0.96f, 1};  // thin edges under the paint screen's bands
inline constexpr Color Coral = Rgb(255, 138, 122);     // delete and start pills
inline constexpr Color Green = Rgb(110, 211, 168);     // continue and privacy pills
inline constexpr Color Lavender = Rgb(181, 156, 240);  // music credit pills
inline constexpr Color Sky = Rgb(110, 193, 245);       // website pill

}  // namespace tinta::theme
