// The blend modes of the compositing effect and the per-pixel formulas behind them (separable and
// non-separable modes as in the W3C compositing definitions), on straight-alpha colours.
#pragma once

#include <optional>
#include <string_view>

#include "platform/Math.h"

namespace tinta {

enum class BlendMode {
    Normal,
    Darken,
    Multiply,
    ColorBurn,
    LinearBurn,
    DarkerColor,
    Lighten,
    Screen,
    ColorDodge,
    LinearDodge,
    LighterColor,
    Overlay,
    SoftLight,
    HardLight,
    VividLight,
    LinearLight,
    PinLight,
    HardMix,
    Difference,
    Exclusion,
    Subtract,
    Divide,
    Hue,
    Saturation,
    Color,
    Luminosity,
};
inline constexpr int BlendModeCount = 26;

// The display name ("Color Burn") and back; names compare without case and spaces.
std::string_view BlendModeName(BlendMode mode);
std::optional<BlendMode> BlendModeFromName(std::string_view name);

// B(Cb, Cs): the mixed colour of backdrop and source, channels 0 … 1 (alpha is ignored).
Vec3 BlendColors(BlendMode mode, Vec3 backdrop, Vec3 source);

// Source composited over the backdrop: the source colour is first mixed with the backdrop by the
// mode (weighted by the backdrop's alpha), then laid over it with the source alpha times opacity.
Color Composite(BlendMode mode, const Color& backdrop, const Color& source, float opacity = 1);

}  // namespace tinta
