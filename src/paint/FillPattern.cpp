#include "paint/FillPattern.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace tinta {

namespace {

constexpr int Period = 16;           // page pixels between marks: a finger's width holds two or three
constexpr int LineWidth = 3;         // page pixels
constexpr uint8_t Mark = 210;        // of 255: light enough to keep the colour, dark enough to see
constexpr float GreyChroma = 0.12f;  // below this (max − min of r, g, b) a colour counts as a grey

int Wrap(int v) {
    const int m = v % Period;
    return m < 0 ? m + Period : m;
}

}  // namespace

FillPattern PatternForColour(Color fill) {
    const float hi = std::max({fill.r, fill.g, fill.b});
    const float lo = std::min({fill.r, fill.g, fill.b});
    const float chroma = hi - lo;
    if (chroma < GreyChroma) return FillPattern::None;
    float hue = 0;  // degrees
    if (hi == fill.r)
        hue = 60 * std::fmod((fill.g - fill.b) / chroma + 6, 6.0f);
    else if (hi == fill.g)
        hue = 60 * ((fill.b - fill.r) / chroma + 2);
    else
        hue = 60 * ((fill.r - fill.g) / chroma + 4);
    // Family edges in degrees, where children's colour words change.
    if (hue < 15 || hue >= 345) return FillPattern::DiagonalStripes;
    if (hue < 42) return FillPattern::Dots;
    if (hue < 70) return FillPattern::HorizontalStripes;
    if (hue < 160) return FillPattern::Crosses;
    if (hue < 200) return FillPattern::Waves;
    if (hue < 255) return FillPattern::VerticalStripes;
    if (hue < 295) return FillPattern::Checks;
    return FillPattern::Rings;
}

namespace {

uint8_t ComputedShade(FillPattern pattern, int x, int y) {
    const int cx = Wrap(x) - Period / 2, cy = Wrap(y) - Period / 2;
    bool mark = false;
    switch (pattern) {
        case FillPattern::None:
            break;
        case FillPattern::DiagonalStripes:
            mark = Wrap(x + y) < LineWidth;
            break;
        case FillPattern::HorizontalStripes:
            mark = Wrap(y) < LineWidth;
            break;
        case FillPattern::VerticalStripes:
            mark = Wrap(x) < LineWidth;
            break;
        case FillPattern::Dots:
            mark = cx * cx + cy * cy <= 9;
            break;
        case FillPattern::Crosses:
            mark = (std::abs(cx) <= 3 && std::abs(cy) <= 1) || (std::abs(cy) <= 3 && std::abs(cx) <= 1);
            break;
        case FillPattern::Waves: {
            const int lift = static_cast<int>(std::lround(3 * std::sin(x * 6.2831853 / (2 * Period))));
            mark = Wrap(y + lift) < LineWidth;
            break;
        }
        case FillPattern::Checks:
            mark = ((x / (Period / 2)) + (y / (Period / 2))) % 2 == 0;
            break;
        case FillPattern::Rings: {
            const int d2 = cx * cx + cy * cy;
            mark = d2 >= 16 && d2 <= 30;
            break;
        }
    }
    return mark ? PatternMark(pattern) : uint8_t(255);
}

constexpr int PatternCount = static_cast<int>(FillPattern::Rings) + 1;
using Tile = std::array<std::array<uint8_t, PatternTile>, PatternTile>;

// A fill reads one byte a pixel from these instead of working the pattern out.
const std::array<Tile, PatternCount>& Tiles() {
    static const auto tiles = [] {
        std::array<Tile, PatternCount> out{};
        for (int p = 0; p < PatternCount; ++p)
            for (int y = 0; y < PatternTile; ++y)
                for (int x = 0; x < PatternTile; ++x)
                    out[p][y][x] = ComputedShade(static_cast<FillPattern>(p), x, y);
        return out;
    }();
    return tiles;
}

}  // namespace

uint8_t PatternMark(FillPattern pattern) {
    // Checks cover half the area, so they are lighter than lines.
    return pattern == FillPattern::None ? 255 : pattern == FillPattern::Checks ? 232 : Mark;
}

uint8_t PatternShade(FillPattern pattern, int x, int y) {
    return PatternRow(pattern, y)[static_cast<size_t>(x & (PatternTile - 1))];
}

std::span<const uint8_t, PatternTile> PatternRow(FillPattern pattern, int y) {
    return Tiles()[static_cast<size_t>(pattern)][static_cast<size_t>(y & (PatternTile - 1))];
}

}  // namespace tinta
