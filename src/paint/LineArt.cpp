#include "paint/LineArt.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>

#include "platform/Math.h"

namespace tinta {

namespace {

float MeanGrey(uint8_t r, uint8_t g, uint8_t b) {
    return (ToFloat(r) + ToFloat(g) + ToFloat(b)) / 3;
}

// The first x from `x` on whose mask byte is not `value`, eight bytes at a time across the long runs.
int SkipWhile(const uint8_t* row, int x, int width, uint8_t value) {
    const uint64_t all = value ? 0x0101010101010101u : 0;
    for (uint64_t word; x + 8 <= width; x += 8) {
        std::memcpy(&word, row + x, 8);
        if (word != all) break;
    }
    while (x < width && row[x] == value) ++x;
    return x;
}

int FindRoot(std::vector<int>& parent, int i) {
    while (parent[i] != i) {
        parent[i] = parent[parent[i]];
        i = parent[i];
    }
    return i;
}

}  // namespace

// The float mean differs from sum / 765 by a few float ulps, far less than one step of the sum
// (1 / 765), so every sum but at most one is decided by integers alone.
LineArt::GreyThreshold::GreyThreshold(float threshold) : threshold(threshold) {
    constexpr double Rounding = 1e-5;
    for (int sum = 0; sum <= 765; ++sum) {
        const double mean = sum / 765.0;
        if (mean <= threshold - Rounding) surelyAtMost = sum;
        if (mean > threshold + Rounding && surelyAbove > 765) surelyAbove = sum;
    }
}

bool LineArt::GreyThreshold::AtMost(uint8_t r, uint8_t g, uint8_t b) const {
    const int sum = r + g + b;
    if (sum <= surelyAtMost) return true;
    if (sum >= surelyAbove) return false;
    return MeanGrey(r, g, b) <= threshold;
}

bool LineArt::IsLineColor(uint8_t r, uint8_t g, uint8_t b) {
    static const GreyThreshold line(LineThreshold);
    return line.AtMost(r, g, b);
}

void LineArt::Harden(std::span<uint8_t> pixels, int bytesPerPixel, float threshold) {
    const GreyThreshold dark(threshold);
    const size_t count = pixels.size() / bytesPerPixel;
    // The four-byte case runs branch-free on whole pixels so that it vectorises; pixels at the
    // threshold itself, if any, are settled by the float test after.
    uint32_t undecided = 0;  // an integer, not a bool, so that the loop's reduction vectorises
    if (bytesPerPixel == 4) {
        const int lo = dark.SurelyAtMost(), hi = dark.SurelyAbove();
        uint8_t* bytes = pixels.data();
        for (size_t i = 0; i < count; ++i) {
            uint32_t pixel;
            std::memcpy(&pixel, bytes + i * 4, 4);
            const int sum = int(pixel & 0xff) + int((pixel >> 8) & 0xff) + int((pixel >> 16) & 0xff);
            const uint32_t line = sum <= lo ? ~0u : 0u;
            undecided |= uint32_t((sum > lo) & (sum < hi));
            pixel = (pixel & ~line) | (line & 0xff000000u);
            std::memcpy(bytes + i * 4, &pixel, 4);
        }
        if (!undecided) return;
    }
    for (size_t i = 0; i < count; ++i) {
        uint8_t* p = pixels.data() + i * bytesPerPixel;
        if (!dark.AtMost(p[0], p[1], p[2])) continue;
        p[0] = p[1] = p[2] = 0;
        if (bytesPerPixel == 4) p[3] = 255;
    }
}

// The pixel loops read a pixel as one word with red in its low byte.
static_assert(std::endian::native == std::endian::little);

LineArt::LineArt(int width, int height, std::vector<uint8_t> pixels)
    : width(std::max(0, width)), height(std::max(0, height)), rgba(std::move(pixels)) {
    const size_t count = static_cast<size_t>(this->width) * this->height;
    rgba.resize(count * 4, 255);
    lineMask.resize(count);
    grey.resize(count);
    const GreyThreshold line(LineThreshold);
    const int lo = line.SurelyAtMost(), hi = line.SurelyAbove();
    uint32_t notGrey = 0, undecided = 0;  // integers, not bools, so that the reductions vectorise
    for (size_t i = 0; i < count; ++i) {
        uint32_t pixel;
        std::memcpy(&pixel, rgba.data() + i * 4, 4);
        const uint32_t r = pixel & 0xff, g = (pixel >> 8) & 0xff, b = (pixel >> 16) & 0xff;
        const int sum = int(r + g + b);
        lineMask[i] = sum <= lo;
        grey[i] = static_cast<uint8_t>(r);
        undecided |= uint32_t((sum > lo) & (sum < hi));
        notGrey |= (r ^ g) | (g ^ b) | (~pixel >> 24);
    }
    greyOpaque = notGrey == 0;
    if (!greyOpaque) std::vector<uint8_t>().swap(grey);
    for (size_t i = 0; undecided && i < count; ++i) {
        const uint8_t* p = rgba.data() + i * 4;
        lineMask[i] = line.AtMost(p[0], p[1], p[2]);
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
            const int x0 = SkipWhile(row, x, width, 1);
            x = SkipWhile(row, x0, width, 0);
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
