// The regions of a colouring that still hold white: what keeps a picture from being complete.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "paint/LineArt.h"
#include "platform/render/PixelImage.h"

namespace tinta {

struct RegionLeft {
    int region = 0;
    int area = 0;        // pixels of the region
    PixelRect bounds{};  // pixels of the region lie inside
    int x = 0;           // a white pixel well inside the region; see PlaceMarks
    int y = 0;
};

struct RegionsLeft {
    std::vector<RegionLeft> regions;  // from the top of the picture down, left to right in a row
    int counted = 0;                  // regions that count for the share: all but specks
    int countedLeft = 0;              // of those, still white
};

inline constexpr int CountedRegionArea = 16;  // pixels at 1024²: a smaller region is a speck
// At least this share of the counted regions holds colour: the picture is nearly done.
inline constexpr float NearlyDoneShare = 0.8f;

// The regions with a near-white pixel in rgba (the line art's size, four bytes a pixel), as the
// completion check counts white; nothing when the sizes differ.
RegionsLeft FindRegionsLeft(const LineArt& art, std::span<const uint8_t> rgba);

// Sets x and y of every region left to a pixel in the widest white part of it (the middle of its
// bounds may lie in another region). Reads every pixel of those regions, so it runs only once the
// regions left are few.
void PlaceMarks(const LineArt& art, std::span<const uint8_t> rgba, RegionsLeft& left);

}  // namespace tinta
