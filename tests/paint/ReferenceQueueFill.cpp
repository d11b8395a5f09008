/*
 * Fills a region by taking points from a queue and scanning right and then left from them along
 * their row, until a scan meets a line, a filled pixel or the page's edge. A filled pixel queues
 * its unvisited neighbours above and below, which carries the fill from row to row until the queue
 * is empty.
 */
#include "ReferenceQueueFill.h"

#include <cstdint>
#include <queue>

namespace tinta::testing {

void ReferenceQueueFill(std::vector<Color>& pixels, const std::vector<Color>& lineArt, int width, int height,
                        int x, int y, Color fill, bool shadingOnly) {
    std::vector<uint8_t> visited(pixels.size(), 0);
    std::queue<uint32_t> points;  // y in the upper, x in the lower 16 bits
    // Width and height must not exceed 65536, or a coordinate loses its upper bits.
    auto pack = [](int px, int py) { return (uint32_t(uint16_t(py)) << 16) | uint16_t(px); };
    points.push(pack(x, y));
    // One step of a scan; false ends the scan.
    auto visit = [&](int i, int sy) {
        const size_t n = size_t(sy) * width + i;
        // A point may be queued more than once; the repeat ends here.
        if (visited[n]) return false;
        const Color o = lineArt[n];
        const float m = (o.r + o.g + o.b) / 3;
        // Pure red, with a mean of 1/3, still counts as paper.
        if (m <= 0.3f) return false;
        pixels[n] = shadingOnly ? Color{o.r, o.g, o.b, 1 - m}
                                : Color{o.r * fill.r, o.g * fill.g, o.b * fill.b, o.a * fill.a};
        visited[n] = 1;
        if (sy + 1 < height && !visited[n + width]) points.push(pack(i, sy + 1));
        if (sy >= 1 && !visited[n - width]) points.push(pack(i, sy - 1));
        return true;
    };
    while (!points.empty()) {
        const uint32_t p = points.front();
        points.pop();
        const int sx = int(p & 0xffff);
        const int sy = int(p >> 16);
        for (int i = sx; i < width && visit(i, sy); ++i) {
        }
        for (int i = sx - 1; i >= 0 && visit(i, sy); --i) {
        }
    }
}

}  // namespace tinta::testing
