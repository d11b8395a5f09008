#include "paint/GapClosing.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "paint/StrokeEnds.h"

namespace tinta {

namespace {

struct Point {
    int x = 0;
    int y = 0;
};

// Within this angle of the direction a stroke runs out in, the ink ahead of its end is what it would
// have met: the stroke's continuation across a gap, or the stroke it stops short of.
constexpr float AheadCosine = 0.5f;
// The two sides of a break point at each other, roughly: the other end must not run away from this
// one, and two ends pointing the same way (whiskers, the legs of an open U, lines running off the
// page) ended side by side on purpose. The directions of thin cut ends are rough, so both are lax.
constexpr float FacingCosine = -0.5f;
constexpr float SideBySideCosine = 0.5f;
// The ink of a stroke's tip lies within this many half widths of its skeleton's end.
constexpr float TipReach = 3;

class Closer {
public:
    Closer(std::span<const uint8_t> ink, int width, int height)
        : ink(ink), width(width), height(height), scale(std::max(width, height) / 1024.0f) {}

    RegionMap Run() {
        const std::vector<float> depth = InkDepth(ink, width, height);
        const std::vector<StrokeEnd> ends = FindStrokeEnds(ink, depth, width, height);
        // Specks of ink (the crumbs a break leaves) bound nothing: a bridge to one closes no gap.
        std::vector<uint8_t> clear(ink.size());
        for (size_t i = 0; i < ink.size(); ++i) clear[i] = !ink[i];
        inkParts = RegionMap::OfClearPixels(clear, width, height);
        barrier.assign(ink.begin(), ink.end());
        SortIntoCells(ends);
        for (const StrokeEnd& end : ends) {
            // A stroke that runs off the page ends there by design.
            const float edge = end.halfWidth + 2;
            if (end.spur || end.x < edge || end.y < edge || end.x >= width - edge || end.y >= height - edge)
                continue;
            const std::optional<Point> target = Target(end);
            if (target && EndAtTarget(end, *target, ends)) Bridge({end.x, end.y}, *target);
        }
        if (bridged == 0) return RegionMap::OfClearPixels(ink, width, height);
        return Regions();
    }

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width + x; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    float Reach(const StrokeEnd& end) const { return MaxClosedGap * scale + 2 * end.halfWidth + 1; }

    // Ends by cells as wide as the farthest two ends can be apart to count, so that an end looks for
    // others only in the cells around it.
    void SortIntoCells(const std::vector<StrokeEnd>& ends) {
        float widest = 1;
        for (const StrokeEnd& e : ends) widest = std::max(widest, e.halfWidth);
        cellEdge = static_cast<int>(std::ceil(MaxClosedGap * scale + 3 * widest + 2));
        columns = width / cellEdge + 1;
        cellStart.assign(static_cast<size_t>(columns) * (height / cellEdge + 1) + 1, 0);
        auto cell = [&](const StrokeEnd& e) { return (e.y / cellEdge) * columns + e.x / cellEdge; };
        for (const StrokeEnd& e : ends) ++cellStart[cell(e) + 1];
        for (size_t c = 1; c < cellStart.size(); ++c) cellStart[c] += cellStart[c - 1];
        cellEnds.resize(ends.size());
        std::vector<int> next(cellStart.begin(), cellStart.end() - 1);
        for (size_t i = 0; i < ends.size(); ++i) cellEnds[next[cell(ends[i])]++] = static_cast<int>(i);
    }

    // The nearest ink ahead of the end within the largest gap, not counting the ink of the stroke
    // itself: what the ink reaches from the end within the search window.
    std::optional<Point> Target(const StrokeEnd& end) {
        const float reach = Reach(end);
        const int r = static_cast<int>(std::ceil(reach));
        const int side = 2 * r + 1;
        own.assign(static_cast<size_t>(side) * side, 0);
        auto local = [&](int x, int y) {
            return static_cast<size_t>(y - end.y + r) * side + (x - end.x + r);
        };
        queue.clear();
        queue.push_back({end.x, end.y});
        own[local(end.x, end.y)] = 1;
        for (size_t q = 0; q < queue.size(); ++q) {
            const Point p = queue[q];
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = p.x + dx, y = p.y + dy;
                    if (std::abs(x - end.x) > r || std::abs(y - end.y) > r || !Inside(x, y)) continue;
                    if (!ink[Index(x, y)] || own[local(x, y)]) continue;
                    own[local(x, y)] = 1;
                    queue.push_back({x, y});
                }
        }
        std::optional<Point> best;
        float bestDistance = reach;
        for (int y = std::max(0, end.y - r); y <= std::min(height - 1, end.y + r); ++y)
            for (int x = std::max(0, end.x - r); x <= std::min(width - 1, end.x + r); ++x) {
                if (!ink[Index(x, y)] || own[local(x, y)]) continue;
                if (inkParts.RegionArea(inkParts.RegionAt(x, y)) < minimumPart) continue;
                const float dx = float(x - end.x), dy = float(y - end.y);
                const float distance = std::hypot(dx, dy);
                if (distance >= bestDistance || dx * end.dx + dy * end.dy < AheadCosine * distance) continue;
                bestDistance = distance;
                best = Point{x, y};
            }
        return best;
    }

    // A break leaves ends on both sides: the target is the tip of another end (a free end, or the stub
    // of a spur where the break cut a stroke off a fork) that faces this one. A stroke that ends by
    // itself near a whole one (a fin's rib short of its edge, a highlight inside a bubble, toes under
    // a foot) was drawn so and stays open. Uses the window of the last Target: an end the stroke
    // itself reaches there is no other end.
    bool EndAtTarget(const StrokeEnd& end, Point target, const std::vector<StrokeEnd>& ends) const {
        const float reach = Reach(end);
        const int r = static_cast<int>(std::ceil(reach));
        const int side = 2 * r + 1;
        const int cx = end.x / cellEdge, cy = end.y / cellEdge;
        for (int y = std::max(0, cy - 1); y <= cy + 1 && y * cellEdge < height; ++y)
            for (int x = std::max(0, cx - 1); x <= cx + 1 && x < columns; ++x)
                for (int c = cellStart[y * columns + x]; c < cellStart[y * columns + x + 1]; ++c) {
                    const StrokeEnd& other = ends[static_cast<size_t>(cellEnds[c])];
                    if (&other == &end) continue;
                    const float dx = float(end.x - other.x), dy = float(end.y - other.y);
                    const float distance = std::hypot(dx, dy);
                    if (distance > reach + other.halfWidth + 1) continue;
                    // The ink the end would join is that other end's own tip.
                    const float tx = float(target.x - other.x), ty = float(target.y - other.y);
                    if (std::hypot(tx, ty) > TipReach * other.halfWidth + 2 * scale + 1) continue;
                    if (std::abs(other.x - end.x) <= r && std::abs(other.y - end.y) <= r &&
                        own[static_cast<size_t>(other.y - end.y + r) * side + (other.x - end.x + r)])
                        continue;
                    if (end.dx * other.dx + end.dy * other.dy > SideBySideCosine) continue;
                    if (dx * other.dx + dy * other.dy >= FacingCosine * distance) return true;
                }
        return false;
    }

    // An 8-connected line of barrier from a to b: 4-connected regions cannot cross it.
    void Bridge(Point a, Point b) {
        const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
        const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
        for (int error = dx + dy;;) {
            const size_t i = Index(a.x, a.y);
            bridged += !barrier[i];
            barrier[i] = 1;
            if (a.x == b.x && a.y == b.y) break;
            const int twice = 2 * error;
            if (twice >= dy) error += dy, a.x += sx;
            if (twice <= dx) error += dx, a.y += sy;
        }
    }

    // The regions the bridges bound; slivers the bridges cut off and the bridges' own pixels then
    // grow into the regions beside them through clear pixels, so no region crosses the ink.
    RegionMap Regions() {
        const RegionMap open = RegionMap::OfClearPixels(ink, width, height);
        const RegionMap closed = RegionMap::OfClearPixels(barrier, width, height);
        const int minimum = static_cast<int>(MaxClosedGap * MaxClosedGap * scale * scale / 2);
        std::vector<int32_t> labels(static_cast<size_t>(width) * height, -1);
        std::vector<int> renumbered(static_cast<size_t>(closed.RegionCount()), -1);
        int count = 0;
        for (int region = 0; region < closed.RegionCount(); ++region) {
            const auto spans = closed.RegionSpans(region);
            const int area = closed.RegionArea(region);
            const int whole = open.RegionArea(open.RegionAt(spans.front().x0, spans.front().y));
            if (area < minimum && area < whole) continue;
            renumbered[region] = count++;
            for (const RegionMap::Span& s : spans)
                std::fill_n(labels.begin() + static_cast<ptrdiff_t>(Index(s.x0, s.y)), s.x1 - s.x0,
                            renumbered[region]);
        }
        Grow(labels, count);
        return RegionMap::OfLabels(labels, width, height, count);
    }

    // Breadth first from the labelled pixels beside the unlabelled clear ones, so each takes the label
    // of its nearest region; what no region reaches becomes a region of its own.
    void Grow(std::vector<int32_t>& labels, int& count) {
        auto unlabelled = [&](int x, int y) {
            return Inside(x, y) && !ink[Index(x, y)] && labels[Index(x, y)] < 0;
        };
        const Point steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        queue.clear();
        for (size_t i = 0; i < labels.size(); ++i) {
            if (labels[i] < 0) continue;
            const int x = static_cast<int>(i % width), y = static_cast<int>(i / width);
            for (const Point s : steps)
                if (unlabelled(x + s.x, y + s.y)) {
                    queue.push_back({x, y});
                    break;
                }
        }
        auto spread = [&](size_t from) {
            for (size_t q = from; q < queue.size(); ++q) {
                const Point p = queue[q];
                for (const Point s : steps)
                    if (unlabelled(p.x + s.x, p.y + s.y)) {
                        labels[Index(p.x + s.x, p.y + s.y)] = labels[Index(p.x, p.y)];
                        queue.push_back({p.x + s.x, p.y + s.y});
                    }
            }
        };
        spread(0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (unlabelled(x, y)) {
                    labels[Index(x, y)] = count++;
                    const size_t from = queue.size();
                    queue.push_back({x, y});
                    spread(from);
                }
    }

    std::span<const uint8_t> ink;
    int width = 0;
    int height = 0;
    float scale = 1;     // the picture's longer side in units of 1024 pixels
    RegionMap inkParts;  // the 4-connected pieces of ink
    int minimumPart = static_cast<int>(MaxClosedGap * MaxClosedGap * scale * scale);
    std::vector<uint8_t> barrier;
    int bridged = 0;             // clear pixels the bridges cover
    int cellEdge = 1;            // pixels
    int columns = 0;             // cells across
    std::vector<int> cellStart;  // first entry of each cell in cellEnds; cells + 1
    std::vector<int> cellEnds;   // indices of the ends, cell by cell
    std::vector<uint8_t> own;    // the search window's ink reached from the end
    std::vector<Point> queue;
};

}  // namespace

RegionMap CloseGaps(std::span<const uint8_t> ink, int width, int height) {
    return Closer(ink, width, height).Run();
}

}  // namespace tinta
