// Files a user might hand the import, good and bad, made on the spot.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tinta::testing {

// A drawing: a black ring and a cross on white, so it has a few regions to fill.
std::vector<uint8_t> DrawingPng(int width = 300, int height = 200);
std::vector<uint8_t> DrawingJpeg(int width = 300, int height = 200);
// A JPEG of width × height, white with its stored top-left 16 × 16 pixels black, carrying that EXIF
// orientation (1 … 8).
std::vector<uint8_t> CornerJpeg(int width, int height, int orientation);
// The same kind of drawing as SVG text, with a view box and no size of its own.
std::string DrawingSvg();

}  // namespace tinta::testing
