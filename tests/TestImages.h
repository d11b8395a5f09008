// Pictures for tests: plain colours and PNG files of known pixels, as the app stores its colourings
// and works.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/Texture.h"

namespace tinta::testing {

inline constexpr Color32 White{255, 255, 255, 255};
inline constexpr Color32 Black{0, 0, 0, 255};
inline constexpr Color32 Red{255, 0, 0, 255};
inline constexpr Color32 Blue{0, 0, 255, 255};

// A PNG of the pixels, rows bottom-up as a texture holds them.
inline std::vector<uint8_t> PngOf(int width, int height, const std::vector<Color32>& pixels) {
    Texture texture(width, height);
    EXPECT_TRUE(texture.SetPixels32(pixels)) << pixels.size() << " pixels for " << width << " x " << height;
    return texture.EncodeToPNG();
}

// A square PNG of one colour.
inline std::vector<uint8_t> SolidPng(Color32 colour, int edge = 64) {
    return PngOf(edge, edge, std::vector<Color32>(static_cast<size_t>(edge) * edge, colour));
}

}  // namespace tinta::testing
