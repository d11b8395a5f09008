#include "paint/LineArt.h"

#include <algorithm>
#include <numeric>

#include "platform/Math.h"

namespace tinta {

namespace {

float MeanGrey(uint8_t r, uint8_t g, uint8_t b) {
    return (ToFloat(r) + ToFloat(g) + ToFloat(b)) / 3;
}

int FindRoot(std::vector<int>& parent, int i) {
    while (parent[i] != i) {
        parent[i] = parent[parent[i]];
        i = parent[i];
    }
    return i;
}

}  // namespace

bool LineArt::IsLineColor(uint8_t r, uint8_t g, uint8_t b) {
    return MeanGrey(r, g, b) <= 0.3f;
}

void LineArt::Harden(std::span<uint8_t> pixels, int bytesPerPixel, float threshold) {
    for (size_t i = 0; i + bytesPerPixel <= pixels.size(); i += bytesPerPixel) {
        uint8_t* p = pixels.data() + i;
        if (MeanGrey(p[0], p[1], p[2]) > threshold) continue;
        p[0] = p[1] = p[2] = 0;
        if (bytesPerPixel == 4) p[3] = 255;
    }
}

LineArt::LineArt(int width, int height, std::vector<uint8_t> pixels)
    : width(std::max(0, width)), height(std::max(0, height)), rgba(std::move(pixels)) {
    const size_t count = static_cast<size_t>(this->width) * this->height;
    rgba.resize(count * 4, 255);
    lineMask.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = rgba.data() + i * 4;
        lineMask[i] = IsLineColor(p[0], p[1], p[2]) ? 1 : 0;
        greyOpaque = greyOpaque && p[0] == p[1] && p[1] == p[2] && p[3] == 255;
    }
    LabelRegions();
}

// One pass over the runs of each row, joining a run with the runs above it that share a column
// (4-connectivity: runs touching only at a corner stay apart), then grouping the runs by region.
void LineArt::LabelRegions() {
    rowStart.assign(height + 1, 0);
    for (int y = 0; y < height; ++y) {
        rowStart[y] = static_cast<int>(runs.size());
        const uint8_t* row = lineMask.data() + Index(0, y);
        int x = 0;
        while (x < width) {
            while (x < width && row[x]) ++x;
            const int x0 = x;
            while (x < width && !row[x]) ++x;
            if (x > x0) runs.push_back({y, x0, x});
        }
    }
    rowStart[height] = static_cast<int>(runs.size());

    std::vector<int> parent(runs.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (int y = 1; y < height; ++y) {
        int below = rowStart[y - 1];
        for (int r = rowStart[y]; r < rowStart[y + 1]; ++r) {
            while (below < rowStart[y] && runs[below].x1 <= runs[r].x0) ++below;
            for (int b = below; b < rowStart[y] && runs[b].x0 < runs[r].x1; ++b) {
                const int ra = FindRoot(parent, r);
                const int rb = FindRoot(parent, b);
                if (ra != rb) parent[std::max(ra, rb)] = std::min(ra, rb);
            }
        }
    }

    runRegion.assign(runs.size(), -1);
    std::vector<int> regionOfRoot(runs.size(), -1);
    int regions = 0;
    for (size_t r = 0; r < runs.size(); ++r) {
        const int root = FindRoot(parent, static_cast<int>(r));
        if (regionOfRoot[root] < 0) regionOfRoot[root] = regions++;
        runRegion[r] = regionOfRoot[root];
    }
    regionStart.assign(regions + 1, 0);
    for (int region : runRegion) ++regionStart[region + 1];
    std::partial_sum(regionStart.begin(), regionStart.end(), regionStart.begin());
    regionSpans.resize(runs.size());
    std::vector<int> next(regionStart.begin(), regionStart.end() - 1);
    for (size_t r = 0; r < runs.size(); ++r) regionSpans[next[runRegion[r]]++] = runs[r];
}

int LineArt::RegionAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || IsLine(x, y)) return -1;
    const auto first = runs.begin() + rowStart[y];
    const auto last = runs.begin() + rowStart[y + 1];
    auto it = std::upper_bound(first, last, x, [](int value, const Span& s) { return value < s.x0; });
    if (it == first) return -1;
    --it;
    return x < it->x1 ? runRegion[it - runs.begin()] : -1;
}

std::span<const LineArt::Span> LineArt::RegionSpans(int region) const {
    if (region < 0 || region >= RegionCount()) return {};
    return std::span<const Span>(regionSpans)
        .subspan(regionStart[region], regionStart[region + 1] - regionStart[region]);
}

}  // namespace tinta
