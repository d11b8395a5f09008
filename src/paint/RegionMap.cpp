/*
 * Stores an image's regions as horizontal runs and looks pixels up in them. Both factories append
 * runs row by row, left to right, with rowStart and runRegion kept in step, and then call
 * GroupByRegion, which derives the lists and areas for each region. RegionAt's binary search
 * depends on that order within a row.
 */
#include "paint/RegionMap.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace tinta {

namespace {

// The first x from `x` on whose mask byte is not `value`, eight bytes at a time across the long runs.
int SkipWhile(const uint8_t* row, int x, int width, uint8_t value) {
    // The product repeats the byte in all eight places: 2 becomes 0x0202020202020202.
    const uint64_t all = value ? 0x0101010101010101u * value : 0;
    for (uint64_t word; x + 8 <= width; x += 8) {
        std::memcpy(&word, row + x, 8);
        // The differing byte may be anywhere in these eight, so the loop after this one finds it
        // singly; it also covers a row's last bytes when fewer than eight remain.
        if (word != all) break;
    }
    while (x < width && row[x] == value) ++x;
    return x;
}

int FindRoot(std::vector<int>& parent, int i) {
    while (parent[i] != i) {
        // Pointing each visited entry at its grandparent shortens the path for later lookups.
        parent[i] = parent[parent[i]];
        i = parent[i];
    }
    return i;
}

}  // namespace

// One pass over the runs of each row, joining a run with the runs below it that share a column, then
// grouping the runs by region.
RegionMap RegionMap::OfClearPixels(std::span<const uint8_t> mask, int width, int height) {
    RegionMap map(width, height);
    for (int y = 0; y < height; ++y) {
        map.rowStart[y] = static_cast<int>(map.runs.size());
        const uint8_t* row = mask.data() + static_cast<size_t>(y) * width;
        int x = 0;
        while (x < width) {
            // Nonzero mask bytes may differ from each other, so the next loop skips one stretch of
            // equal values at a time.
            int x0 = x;
            while (x0 < width && row[x0]) x0 = SkipWhile(row, x0, width, row[x0]);
            x = SkipWhile(row, x0, width, 0);
            // A row that ends in masked pixels leaves x equal to x0, and no empty run is stored.
            if (x > x0) map.runs.push_back({y, x0, x});
        }
    }
    // The extra entry lets the last row find its end through rowStart[y + 1] like the others.
    map.rowStart[height] = static_cast<int>(map.runs.size());

    std::vector<Span>& runs = map.runs;
    std::vector<int> parent(runs.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (int y = 1; y < height; ++y) {
        int below = map.rowStart[y - 1];
        for (int r = map.rowStart[y]; r < map.rowStart[y + 1]; ++r) {
            while (below < map.rowStart[y] && runs[below].x1 <= runs[r].x0) ++below;
            // A separate index leaves below in place, since one lower run may touch several upper
            // ones: [0, 10) joins both [1, 3) and [5, 8).
            for (int b = below; b < map.rowStart[y] && runs[b].x0 < runs[r].x1; ++b) {
                const int ra = FindRoot(parent, r);
                const int rb = FindRoot(parent, b);
                // The smaller index stays root, so a root is its region's first run and regions
                // are numbered in the order they first appear.
                if (ra != rb) parent[std::max(ra, rb)] = std::min(ra, rb);
            }
        }
    }
    map.runRegion.assign(runs.size(), -1);
    std::vector<int> regionOfRoot(runs.size(), -1);
    int regions = 0;
    for (size_t r = 0; r < runs.size(); ++r) {
        const int root = FindRoot(parent, static_cast<int>(r));
        if (regionOfRoot[root] < 0) regionOfRoot[root] = regions++;
        map.runRegion[r] = regionOfRoot[root];
    }
    map.GroupByRegion(regions);
    return map;
}

RegionMap RegionMap::OfLabels(std::span<const int32_t> labels, int width, int height, int count) {
    RegionMap map(width, height);
    for (int y = 0; y < height; ++y) {
        map.rowStart[y] = static_cast<int>(map.runs.size());
        const int32_t* row = labels.data() + static_cast<size_t>(y) * width;
        for (int x = 0; x < width;) {
            const int32_t label = row[x];
            const int x0 = x;
            while (x < width && row[x] == label) ++x;
            // x is already past the run, so skipping it still advances the loop.
            if (label < 0) continue;
            map.runs.push_back({y, x0, x});
            map.runRegion.push_back(label);
        }
    }
    map.rowStart[height] = static_cast<int>(map.runs.size());
    map.GroupByRegion(count);
    return map;
}

void RegionMap::GroupByRegion(int count) {
    regionStart.assign(count + 1, 0);
    // Counting one place ahead makes the running sum give starts: sizes 2, 0, 3 become 0, 2, 2, 5.
    // Every label must be below count.
    for (int region : runRegion) ++regionStart[region + 1];
    std::partial_sum(regionStart.begin(), regionStart.end(), regionStart.begin());
    regionSpans.resize(runs.size());
    regionArea.assign(count, 0);
    std::vector<int> next(regionStart.begin(), regionStart.end() - 1);
    for (size_t r = 0; r < runs.size(); ++r) {
        regionSpans[next[runRegion[r]]++] = runs[r];
        regionArea[runRegion[r]] += runs[r].x1 - runs[r].x0;
    }
}

int RegionMap::RegionAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return -1;
    const auto first = runs.begin() + rowStart[y];
    const auto last = runs.begin() + rowStart[y + 1];
    // Finds the first run starting after x; only the one before it can hold x. With runs [2, 5)
    // and [8, 9), x = 6 steps back to [2, 5), which ends too early, so the result is -1.
    auto it = std::upper_bound(first, last, x, [](int value, const Span& s) { return value < s.x0; });
    if (it == first) return -1;
    --it;
    return x < it->x1 ? runRegion[it - runs.begin()] : -1;
}

std::span<const RegionMap::Span> RegionMap::RegionSpans(int region) const {
    // A default-constructed map has a RegionCount of -1, so this rejects every index for it.
    if (region < 0 || region >= RegionCount()) return {};
    return std::span<const Span>(regionSpans)
        .subspan(regionStart[region], regionStart[region + 1] - regionStart[region]);
}

int RegionMap::RegionArea(int region) const {
    return region >= 0 && region < RegionCount() ? regionArea[region] : 0;
}

}  // namespace tinta
