// Where the strokes of a line art end: the free end points of its skeleton, with the direction in
// which each stroke runs out, found once when the line art is prepared.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tinta {

struct StrokeEnd {
    int x = 0;  // the end point of the skeleton, inside the stroke
    int y = 0;
    float dx = 0;  // unit direction in which the stroke runs out at this end
    float dy = 0;
    float halfWidth = 0;  // pixels from the end point to the stroke's edge
    bool spur = false;    // the tip of a spur (a corner, a bump, a stub) rather than a free end
};

// The ink's distance to the nearest clear pixel for every pixel (0 on clear pixels), in pixels,
// by a 3-4 chamfer: close enough to the Euclidean distance for stroke widths.
std::vector<float> InkDepth(std::span<const uint8_t> ink, int width, int height);

// The free ends of the strokes of ink (width * height bytes, 1 = ink), and the tips of the spurs that
// thinning leaves at corners, bumps and stubs, marked as such. The short skeletons of dots and blobs
// are neither.
std::vector<StrokeEnd> FindStrokeEnds(std::span<const uint8_t> ink, std::span<const float> depth, int width,
                                      int height);

}  // namespace tinta
