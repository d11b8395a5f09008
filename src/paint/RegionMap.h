// The regions of a picture as runs of pixels: which region a pixel belongs to and each region's runs,
// so that a fill writes only the pixels of its region.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tinta {

class RegionMap {
public:
    // A run of pixels [x0, x1) in row y.
    struct Span {
        int y = 0;
        int x0 = 0;
        int x1 = 0;
    };

    RegionMap() = default;
    // The 4-connected areas of the pixels whose mask byte is 0 (runs touching only at a corner stay
    // apart); width * height bytes, rows bottom-up.
    static RegionMap OfClearPixels(std::span<const uint8_t> mask, int width, int height);
    // One region per label of 0 … count − 1, a negative label belonging to none; a label's pixels
    // need not be connected.
    static RegionMap OfLabels(std::span<const int32_t> labels, int width, int height, int count);

    // The region of a pixel; -1 for a pixel of none or a point outside the image.
    int RegionAt(int x, int y) const;
    int RegionCount() const { return static_cast<int>(regionStart.size()) - 1; }
    std::span<const Span> RegionSpans(int region) const;
    // Pixels of the region; 0 for a region that does not exist.
    int RegionArea(int region) const;

private:
    RegionMap(int width, int height) : width(width), height(height), rowStart(height + 1, 0) {}
    void GroupByRegion(int count);

    int width = 0;
    int height = 0;
    std::vector<Span> runs;         // every run, row by row, left to right
    std::vector<int> rowStart;      // first run of each row; height + 1 entries
    std::vector<int> runRegion;     // region of each run
    std::vector<int> regionStart;   // first entry of each region in regionSpans; count + 1
    std::vector<Span> regionSpans;  // runs grouped by region
    std::vector<int> regionArea;    // pixels of each region
};

}  // namespace tinta
