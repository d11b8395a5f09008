/*
 * Turns sRGB colours into what a dichromatic eye sees: decode to linear light, multiply by a 3 × 3
 * matrix, clamp and encode. SimulateColourVision does this in doubles for one colour.
 * ColourVisionFilter folds the same matrix and curves into integer tables when it is constructed,
 * so a pixel afterwards costs a few additions and lookups.
 */
#include "platform/render/ColourVision.h"

#include <algorithm>
#include <cmath>

namespace tinta {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), severity 1.0 of each dichromacy.
constexpr Matrix Identity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
// Each row of the three deficiency matrices sums to 1 within rounding, so white and greys keep
// their colour.
constexpr Matrix Protanopia = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix Deuteranopia = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix Tritanopia = {
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

// Indexed by the enum's value, so the order here must be that of ColourVision.
constexpr std::array<std::string_view, ColourVisionCount> Names = {"normal", "protan", "deutan", "tritan"};

double DecodeSrgb(double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double EncodeSrgb(double v) {
    return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}

}  // namespace

std::string_view ColourVisionName(ColourVision vision) {
    return Names[static_cast<size_t>(vision)];
}

std::optional<ColourVision> ParseColourVision(std::string_view name) {
    for (size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name) return static_cast<ColourVision>(i);
    return std::nullopt;
}

ColourVision NextColourVision(ColourVision vision) {
    return static_cast<ColourVision>((static_cast<int>(vision) + 1) % ColourVisionCount);
}

const Matrix& ColourVisionMatrix(ColourVision vision) {
    switch (vision) {
        case ColourVision::Protan:
            return Protanopia;
        case ColourVision::Deutan:
            return Deuteranopia;
        case ColourVision::Tritan:
            return Tritanopia;
        case ColourVision::Normal:
            // Normal, and a value outside the enum too, ends at the identity.
            break;
    }
    return Identity;
}

std::array<double, 3> SimulateColourVision(ColourVision vision, const std::array<double, 3>& srgb) {
    const Matrix& m = ColourVisionMatrix(vision);
    const std::array<double, 3> linear = {DecodeSrgb(srgb[0]), DecodeSrgb(srgb[1]), DecodeSrgb(srgb[2])};
    std::array<double, 3> out{};
    for (int o = 0; o < 3; ++o) {
        const double sum = m[o][0] * linear[0] + m[o][1] * linear[1] + m[o][2] * linear[2];
        out[o] = EncodeSrgb(std::clamp(sum, 0.0, 1.0));
    }
    return out;
}

// Byte 255 decodes to 1.0, so for Protan its entries in the red row are 2495, 17246 and -3357.
// White therefore sums to 16384, the last index of encode, and comes out as 255. Normal gets full
// identity tables as well, because the three-byte Apply does not test the mode.
ColourVisionFilter::ColourVisionFilter(ColourVision vision) : vision(vision) {
    constexpr double Scale = 1 << LinearBits;
    const Matrix& m = ColourVisionMatrix(vision);
    for (int v = 0; v < 256; ++v) {
        const double linear = DecodeSrgb(v / 255.0);
        for (int o = 0; o < 3; ++o)
            for (int i = 0; i < 3; ++i)
                contribution[o][i][v] = static_cast<int32_t>(std::lround(m[o][i] * linear * Scale));
    }
    for (size_t s = 0; s < encode.size(); ++s)
        encode[s] = static_cast<uint8_t>(std::lround(EncodeSrgb(s / Scale) * 255));
}

std::array<uint8_t, 3> ColourVisionFilter::Apply(uint8_t r, uint8_t g, uint8_t b) const {
    constexpr int32_t Top = 1 << LinearBits;
    std::array<uint8_t, 3> out{};
    for (int o = 0; o < 3; ++o) {
        const int32_t sum = contribution[o][0][r] + contribution[o][1][g] + contribution[o][2][b];
        // Negative matrix entries make the clamp necessary: for Protan, pure blue sums to -3357 in
        // red and pure green to 17246, both outside the table.
        out[o] = encode[static_cast<size_t>(std::clamp(sum, 0, Top))];
    }
    return out;
}

void ColourVisionFilter::Apply(std::span<uint8_t> rgba) const {
    if (vision == ColourVision::Normal) return;
    constexpr int32_t Top = 1 << LinearBits;
    const auto& c = contribution;
    const uint8_t* code = encode.data();
    auto channel = [&](const std::array<std::array<int32_t, 256>, 3>& row, uint8_t r, uint8_t g, uint8_t b) {
        const int32_t sum = row[0][r] + row[1][g] + row[2][b];
        return code[sum < 0 ? 0 : sum > Top ? Top : sum];
    };
    // A screen is mostly runs of one colour (panels, the page, the pens), so a run costs one lookup.
    uint32_t lastIn = 0, lastOut = 0;
    bool known = false;
    uint8_t* p = rgba.data();
    // Only whole pixels are visited; up to three bytes left over at the end stay unchanged.
    for (uint8_t* end = p + rgba.size() / 4 * 4; p != end; p += 4) {
        // Alpha is left out of the key, so neighbours that differ only in alpha share one lookup.
        const uint32_t in = p[0] | p[1] << 8 | p[2] << 16;
        if (!known || in != lastIn) {
            lastIn = in;
            lastOut = channel(c[0], p[0], p[1], p[2]) | channel(c[1], p[0], p[1], p[2]) << 8 |
                      channel(c[2], p[0], p[1], p[2]) << 16;
            known = true;
        }
        p[0] = static_cast<uint8_t>(lastOut);
        p[1] = static_cast<uint8_t>(lastOut >> 8);
        p[2] = static_cast<uint8_t>(lastOut >> 16);
    }
}

}  // namespace tinta
