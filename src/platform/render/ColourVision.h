// Simulated colour-vision deficiencies (Machado, Oliveira and Fernandes 2009, full severity), as a
// colour transform and as a fast post-process of a whole RGBA8 frame.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tinta {

enum class ColourVision { Normal, Protan, Deutan, Tritan };
inline constexpr int ColourVisionCount = 4;

// "normal", "protan", "deutan", "tritan": the command line's and the preference's spelling.
std::string_view ColourVisionName(ColourVision vision);
std::optional<ColourVision> ParseColourVision(std::string_view name);
// The next mode in the order above, after Tritan Normal again.
ColourVision NextColourVision(ColourVision vision);

// The 3 × 3 matrix that acts on linear RGB; rows are the output channels.
const std::array<std::array<double, 3>, 3>& ColourVisionMatrix(ColourVision vision);

// sRGB (0 … 1 each) as the simulated eye sees it: decode, multiply, clip to 0 … 1, encode. Exact.
std::array<double, 3> SimulateColourVision(ColourVision vision, const std::array<double, 3>& srgb);

// The same transform from tables, for a frame a second: within one step per channel of the exact one.
class ColourVisionFilter {
public:
    explicit ColourVisionFilter(ColourVision vision = ColourVision::Normal);

    ColourVision Vision() const { return vision; }
    // Rewrites r, g and b of every RGBA8 pixel; alpha stays. Normal leaves the pixels alone.
    void Apply(std::span<uint8_t> rgba) const;
    std::array<uint8_t, 3> Apply(uint8_t r, uint8_t g, uint8_t b) const;

private:
    static constexpr int LinearBits = 14;  // resolution of the linear sums and of the encode table
    ColourVision vision;
    // contribution[out][in][v]: matrix entry × linear value of byte v, in 1 / 2^LinearBits.
    std::array<std::array<std::array<int32_t, 256>, 3>, 3> contribution{};
    std::array<uint8_t, (1 << LinearBits) + 1> encode{};  // linear sum → sRGB byte
};

}  // namespace tinta
