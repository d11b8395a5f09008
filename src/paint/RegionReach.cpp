/*
 * Picks the pixel a fill starts from, keeping the tap if its region is large enough and otherwise
 * comparing the regions of the pixels around it. Screen sizes are multiplied by screenArea first,
 * because region areas are in texture pixels: at 2, AimedArea becomes 72.
 */
#include "paint/RegionReach.h"

#include <optional>

namespace tinta {

TapSeed ReachedSeed(const LineArt& art, int x, int y, const TapReach& reach) {
    const int tapped = art.RegionAt(x, y);
    if (tapped >= 0 && static_cast<float>(art.RegionArea(tapped)) >= AimedArea * reach.screenArea)
        return {x, y};
    const float speck = SpeckArea * reach.screenArea;
    struct Choice {
        int area = 0;
        bool speck = true;
        int distance = 0;  // squared, texture pixels
        TapSeed seed;
    };
    std::optional<Choice> best;
    // Fewer specks first, then the smaller region, then the nearer pixel.
    auto better = [](const Choice& a, const Choice& b) {
        if (a.speck != b.speck) return !a.speck;
        if (a.area != b.area) return a.area < b.area;
        return a.distance < b.distance;
    };
    const int r = static_cast<int>(reach.radius);
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            // Cuts the square scan to a disc: with radius 2.5, offset (1, 2) stays and (2, 2)
            // drops out.
            if (static_cast<float>(dx * dx + dy * dy) > reach.radius * reach.radius) continue;
            const int region = art.RegionAt(x + dx, y + dy);
            if (region < 0) continue;
            const int area = art.RegionArea(region);
            const Choice choice{area, static_cast<float>(area) < speck, dx * dx + dy * dy, {x + dx, y + dy}};
            // On a full tie the pixel scanned first stays.
            if (!best || better(choice, *best)) best = choice;
        }
    return best ? best->seed : TapSeed{x, y};
}

}  // namespace tinta
