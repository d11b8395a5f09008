/*
 * Mixes colours by blend mode, composites them with alpha, and maps modes to display names and
 * back. Composite calls BlendColors, which computes the modes that need all three channels at once
 * through the luminosity and saturation helpers and sends the others channel by channel to
 * Separable. In the formulas b is the backdrop and s the source. Nothing here keeps state between
 * calls.
 */
#include "platform/render/BlendMode.h"

#include <array>
#include <cctype>
#include <string>

namespace tinta {

namespace {

// Indexed by the enum's value, so the order must match BlendMode; a swapped pair would still
// compile but mislabel both modes.
constexpr std::array<std::string_view, BlendModeCount> Names = {
    "Normal",     "Darken",     "Multiply",    "Color Burn",   "Linear Burn",   "Darker Color",
    "Lighten",    "Screen",     "Color Dodge", "Linear Dodge", "Lighter Color", "Overlay",
    "Soft Light", "Hard Light", "Vivid Light", "Linear Light", "Pin Light",     "Hard Mix",
    "Difference", "Exclusion",  "Subtract",    "Divide",       "Hue",           "Saturation",
    "Color",      "Luminosity",
};

// "Color Burn", "color_burn" and "ColorBurn" all become "colorburn". The cast to unsigned char is
// needed because std::tolower is undefined for most negative values.
std::string Squeezed(std::string_view name) {
    std::string out;
    for (char c : name)
        if (c != ' ' && c != '_' && c != '-')
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

float Multiply(float b, float s) {
    return b * s;
}
float Screen(float b, float s) {
    return b + s - b * s;
}
float HardLight(float b, float s) {
    return s <= 0.5f ? Multiply(b, 2 * s) : Screen(b, 2 * s - 1);
}
// The order of the tests settles the corner case: a black backdrop stays black even under a white
// source. The second test also keeps the divisor above zero.
float ColorDodge(float b, float s) {
    if (b <= 0) return 0;
    if (s >= 1) return 1;
    return std::min(1.0f, b / (1 - s));
}
// Mirror image of ColorDodge: a white backdrop stays white even under a black source, and s is
// above zero at the division.
float ColorBurn(float b, float s) {
    if (b >= 1) return 1;
    if (s <= 0) return 0;
    return 1 - std::min(1.0f, (1 - b) / s);
}
float SoftLight(float b, float s) {
    if (s <= 0.5f) return b - (1 - 2 * s) * b * (1 - b);
    // The polynomial stands in for the square root near 0, where the root's slope grows without
    // bound. The two meet at b = 0.25, where both give 0.5.
    const float d = b <= 0.25f ? ((16 * b - 12) * b + 4) * b : std::sqrt(b);
    return b + (2 * s - 1) * (d - b);
}
float VividLight(float b, float s) {
    return s <= 0.5f ? ColorBurn(b, 2 * s) : ColorDodge(b, 2 * s - 1);
}
float PinLight(float b, float s) {
    return s <= 0.5f ? std::min(b, 2 * s) : std::max(b, 2 * s - 1);
}
float Divide(float b, float s) {
    if (s <= 0) return b <= 0 ? 0 : 1;
    return std::min(1.0f, b / s);
}

float Separable(BlendMode mode, float b, float s) {
    switch (mode) {
        case BlendMode::Normal:
            return s;
        case BlendMode::Darken:
            return std::min(b, s);
        case BlendMode::Multiply:
            return Multiply(b, s);
        case BlendMode::ColorBurn:
            return ColorBurn(b, s);
        case BlendMode::LinearBurn:
            return std::max(0.0f, b + s - 1);
        case BlendMode::Lighten:
            return std::max(b, s);
        case BlendMode::Screen:
            return Screen(b, s);
        case BlendMode::ColorDodge:
            return ColorDodge(b, s);
        case BlendMode::LinearDodge:
            return std::min(1.0f, b + s);
        case BlendMode::Overlay:
            // Hard light with the roles swapped, so the backdrop decides between multiply and
            // screen.
            return HardLight(s, b);
        case BlendMode::SoftLight:
            return SoftLight(b, s);
        case BlendMode::HardLight:
            return HardLight(b, s);
        case BlendMode::VividLight:
            return VividLight(b, s);
        case BlendMode::LinearLight:
            return std::clamp(b + 2 * s - 1, 0.0f, 1.0f);
        case BlendMode::PinLight:
            return PinLight(b, s);
        case BlendMode::HardMix:
            return b + s >= 1 ? 1.0f : 0.0f;
        case BlendMode::Difference:
            return std::abs(b - s);
        case BlendMode::Exclusion:
            return b + s - 2 * b * s;
        case BlendMode::Subtract:
            return std::max(0.0f, b - s);
        case BlendMode::Divide:
            return Divide(b, s);
        default:
            return s;
    }
}

// Non-separable helpers.
float Lum(Vec3 c) {
    return 0.3f * c.x + 0.59f * c.y + 0.11f * c.z;
}

float Min3(Vec3 c) {
    return std::min(c.x, std::min(c.y, c.z));
}
float Max3(Vec3 c) {
    return std::max(c.x, std::max(c.y, c.z));
}

// Pulls channels that are out of range towards the grey of equal luminosity, which keeps the
// luminosity. For (1.2, 0.5, 0.5) it is 0.71, and the result is about (1, 0.586, 0.586). The 1e-6
// tests avoid dividing by almost nothing.
Vec3 ClipColor(Vec3 c) {
    const float l = Lum(c);
    const float n = Min3(c);
    const float x = Max3(c);
    if (n < 0 && l - n > 1e-6f)
        c = {l + (c.x - l) * l / (l - n), l + (c.y - l) * l / (l - n), l + (c.z - l) * l / (l - n)};
    if (x > 1 && x - l > 1e-6f)
        c = {l + (c.x - l) * (1 - l) / (x - l), l + (c.y - l) * (1 - l) / (x - l),
             l + (c.z - l) * (1 - l) / (x - l)};
    return {std::clamp(c.x, 0.0f, 1.0f), std::clamp(c.y, 0.0f, 1.0f), std::clamp(c.z, 0.0f, 1.0f)};
}

Vec3 SetLum(Vec3 c, float l) {
    // The weights in Lum add up to 1, so adding d to each channel moves the luminosity by d.
    const float d = l - Lum(c);
    return ClipColor({c.x + d, c.y + d, c.z + d});
}

float Sat(Vec3 c) {
    return Max3(c) - Min3(c);
}

// Keeps the hue: the largest channel becomes s, the smallest 0 and the middle one scales between.
Vec3 SetSat(Vec3 c, float s) {
    // Sorts pointers rather than values, so the writes below land in the right channels of c. With
    // s = 0.8, (0.2, 0.6, 0.4) becomes (0, 0.8, 0.4).
    float* ch[3] = {&c.x, &c.y, &c.z};
    if (*ch[0] > *ch[1]) std::swap(ch[0], ch[1]);
    if (*ch[1] > *ch[2]) std::swap(ch[1], ch[2]);
    if (*ch[0] > *ch[1]) std::swap(ch[0], ch[1]);
    float& lo = *ch[0];
    float& mid = *ch[1];
    float& hi = *ch[2];
    if (hi > lo) {
        // The middle channel comes first, as it needs the old hi and lo.
        mid = (mid - lo) * s / (hi - lo);
        hi = s;
    } else {
        mid = hi = 0;
    }
    lo = 0;
    return c;
}

}  // namespace

std::string_view BlendModeName(BlendMode mode) {
    const int i = static_cast<int>(mode);
    return i >= 0 && i < BlendModeCount ? Names[i] : "Normal";
}

std::optional<BlendMode> BlendModeFromName(std::string_view name) {
    const std::string wanted = Squeezed(name);
    for (int i = 0; i < BlendModeCount; ++i)
        if (Squeezed(Names[i]) == wanted) return static_cast<BlendMode>(i);
    return std::nullopt;
}

Vec3 BlendColors(BlendMode mode, Vec3 b, Vec3 s) {
    switch (mode) {
        case BlendMode::DarkerColor:
            return Lum(s) < Lum(b) ? s : b;
        case BlendMode::LighterColor:
            return Lum(s) > Lum(b) ? s : b;
        case BlendMode::Hue:
            // SetLum has to come last, since SetSat changes the luminosity.
            return SetLum(SetSat(s, Sat(b)), Lum(b));
        case BlendMode::Saturation:
            return SetLum(SetSat(b, Sat(s)), Lum(b));
        case BlendMode::Color:
            return SetLum(s, Lum(b));
        case BlendMode::Luminosity:
            return SetLum(b, Lum(s));
        default:
            return {Separable(mode, b.x, s.x), Separable(mode, b.y, s.y), Separable(mode, b.z, s.z)};
    }
}

Color Composite(BlendMode mode, const Color& backdrop, const Color& source, float opacity) {
    const float as = std::clamp(source.a * opacity, 0.0f, 1.0f);
    const float ab = std::clamp(backdrop.a, 0.0f, 1.0f);
    const Vec3 cb{backdrop.r, backdrop.g, backdrop.b};
    const Vec3 cs{source.r, source.g, source.b};
    const Vec3 mixed = BlendColors(mode, cb, cs);
    // Where the backdrop is transparent the source shows unmixed.
    const Vec3 s{(1 - ab) * cs.x + ab * mixed.x, (1 - ab) * cs.y + ab * mixed.y,
                 (1 - ab) * cs.z + ab * mixed.z};
    // With both alphas at 0.5, ao is 0.75 and wb 0.25, so the source supplies two thirds of the
    // colour. Dividing by ao returns it to straight alpha, hence the exit at zero.
    const float ao = as + ab * (1 - as);
    if (ao <= 0) return {0, 0, 0, 0};
    const float wb = ab * (1 - as);
    return {(as * s.x + wb * cb.x) / ao, (as * s.y + wb * cb.y) / ao, (as * s.z + wb * cb.z) / ao, ao};
}

}  // namespace tinta
