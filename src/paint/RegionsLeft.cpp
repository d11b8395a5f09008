#include "paint/RegionsLeft.h"

#include <algorithm>

#include "paint/WhitePixels.h"

namespace tinta {

RegionsLeft FindRegionsLeft(const LineArt& art, std::span<const uint8_t> rgba) {
    RegionsLeft left;
    const size_t width = static_cast<size_t>(art.Width());
    if (rgba.size() != width * art.Height() * 4) return left;
    const int speck = CountedRegionArea * art.Width() * art.Height() / (1024 * 1024);
    for (int region = 0; region < art.RegionCount(); ++region) {
        const auto spans = art.RegionSpans(region);
        bool white = false;
        // A region still white shows it in its first pixels, so this stops early while much is left.
        for (const LineArt::Span& s : spans) {
            const uint8_t* p = rgba.data() + (s.y * width + s.x0) * 4;
            if (CountNearWhitePixels({p, static_cast<size_t>(s.x1 - s.x0) * 4}, 4, 0) > 0) {
                white = true;
                break;
            }
        }
        const int area = art.RegionArea(region);
        const bool counted = area >= speck;
        left.counted += counted;
        if (!white) continue;
        left.countedLeft += counted;
        RegionLeft found{region, area, {art.Width(), art.Height(), 0, 0}};
        for (const LineArt::Span& s : spans) {
            found.bounds.x0 = std::min(found.bounds.x0, s.x0);
            found.bounds.x1 = std::max(found.bounds.x1, s.x1);
            found.bounds.y0 = std::min(found.bounds.y0, s.y);
            found.bounds.y1 = std::max(found.bounds.y1, s.y + 1);
        }
        left.regions.push_back(found);
    }
    // Rows run bottom-up: the top of the picture has the largest y.
    std::sort(left.regions.begin(), left.regions.end(), [](const RegionLeft& a, const RegionLeft& b) {
        const int ay = a.bounds.y0 + a.bounds.y1, by = b.bounds.y0 + b.bounds.y1;
        if (ay != by) return ay > by;
        return a.bounds.x0 + a.bounds.x1 < b.bounds.x0 + b.bounds.x1;
    });
    return left;
}

// The middle of the white run across a row whose cross through it, along the row and the column, is
// the widest: well inside the white part, where a mark shows what is left.
void PlaceMarks(const LineArt& art, std::span<const uint8_t> rgba, RegionsLeft& left) {
    const int width = art.Width(), height = art.Height();
    if (rgba.size() != static_cast<size_t>(width) * height * 4) return;
    auto white = [&](int x, int y) {
        const uint8_t* p = rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
        return p[0] + p[1] + p[2] >= NearWhiteSum;
    };
    for (RegionLeft& r : left.regions) {
        int best = -1;
        for (const LineArt::Span& s : art.RegionSpans(r.region))
            for (int x = s.x0; x < s.x1;) {
                if (!white(x, s.y)) {
                    ++x;
                    continue;
                }
                const int x0 = x;
                while (x < s.x1 && white(x, s.y)) ++x;
                const int mid = (x0 + x) / 2;
                if (x - x0 <= best) continue;
                int y0 = s.y, y1 = s.y + 1;
                while (y0 > 0 && white(mid, y0 - 1) && y1 - y0 <= x - x0) --y0;
                while (y1 < height && white(mid, y1) && y1 - y0 <= x - x0) ++y1;
                const int cross = std::min(x - x0, y1 - y0);
                if (cross <= best) continue;
                best = cross;
                r.x = mid;
                r.y = (y0 + y1) / 2;
            }
    }
}

}  // namespace tinta
