#include "paint/StrokeEnds.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace tinta {

namespace {

// The ink with a clear border of one pixel, so that every pixel of the image has eight neighbours.
class Padded {
public:
    Padded(int width, int height)
        : stride(width + 2), pixels(static_cast<size_t>(width + 2) * (height + 2)) {}

    int Index(int x, int y) const { return (y + 1) * stride + x + 1; }
    int X(int i) const { return i % stride - 1; }
    int Y(int i) const { return i / stride - 1; }
    // The eight neighbours in turn around the pixel, so that neighbouring bits are neighbouring pixels.
    std::array<int, 8> Ring() const {
        return {-stride, -stride + 1, 1, stride + 1, stride, stride - 1, -1, -stride - 1};
    }
    // Bit k set when the k-th pixel of the ring around i is set.
    int Code(int i) const {
        int code = 0;
        const auto ring = Ring();
        for (int k = 0; k < 8; ++k) code |= (pixels[static_cast<size_t>(i + ring[k])] != 0) << k;
        return code;
    }

    int stride = 0;
    std::vector<uint8_t> pixels;
};

// How many separate arcs of set pixels the ring holds.
int Arcs(int code) {
    int arcs = 0;
    for (int k = 0; k < 8; ++k) arcs += !(code >> k & 1) && (code >> ((k + 1) & 7) & 1);
    return arcs;
}

// Which ring codes the two alternating passes of the classic parallel thinning remove.
std::array<std::array<bool, 256>, 2> ThinningTables() {
    std::array<std::array<bool, 256>, 2> tables{};
    for (int code = 0; code < 256; ++code) {
        const int count = std::popcount(static_cast<unsigned>(code));
        if (count < 2 || count > 6 || Arcs(code) != 1) continue;
        auto p = [code](int k) { return code >> k & 1; };  // p(0) north, then clockwise
        tables[0][code] = !(p(0) && p(2) && p(4)) && !(p(2) && p(4) && p(6));
        tables[1][code] = !(p(0) && p(2) && p(6)) && !(p(0) && p(4) && p(6));
    }
    return tables;
}

// Thins the ink to a skeleton one pixel wide. Only pixels next to a removed one can change, so each
// pass looks at those (and at the ones the other pass has not yet judged) rather than at all the ink.
void Thin(Padded& image) {
    static const auto tables = ThinningTables();
    std::vector<uint8_t>& px = image.pixels;
    const auto ring = image.Ring();
    std::vector<uint8_t> judged(px.size());  // bit p: judged by pass p since its ring last changed
    std::vector<uint32_t> listed(px.size());
    std::vector<int> candidates, next, removed;
    for (int i = 0; i < static_cast<int>(px.size()); ++i)
        if (px[i] && image.Code(i) != 0xff) candidates.push_back(i);
    uint32_t round = 0;
    for (int pass = 0; !candidates.empty(); pass ^= 1) {
        removed.clear();
        for (int i : candidates) {
            if (!px[i]) continue;
            judged[i] |= uint8_t(1 << pass);
            if (tables[pass][image.Code(i)]) removed.push_back(i);
        }
        for (int i : removed) px[i] = 0;
        ++round;
        next.clear();
        for (int i : removed)
            for (int offset : ring)
                if (const int n = i + offset; px[n]) {
                    judged[n] = 0;
                    if (listed[n] != round) listed[n] = round, next.push_back(n);
                }
        for (int i : candidates)
            if (px[i] && judged[i] != 3 && listed[i] != round) listed[i] = round, next.push_back(i);
        candidates.swap(next);
    }
}

enum class BranchEnd { Junction, Tip, TooLong };

struct Branch {
    std::vector<int> pixels;  // from the end point on, the junction or tip excluded
    BranchEnd end = BranchEnd::TooLong;
    int last = -1;  // the junction or tip it reached
};

// Walks the skeleton from an end point until a pixel where it forks, another end or maxSteps.
Branch Trace(const Padded& skeleton, int from, int maxSteps, std::vector<uint32_t>& visited, uint32_t walk) {
    Branch branch;
    const auto ring = skeleton.Ring();
    const auto& px = skeleton.pixels;
    int at = from;
    visited[at] = walk;
    for (int step = 0; step < maxSteps; ++step) {
        if (step > 0 && Arcs(skeleton.Code(at)) >= 3) {
            branch.end = BranchEnd::Junction;
            branch.last = at;
            return branch;
        }
        branch.pixels.push_back(at);
        // Of neighbours that touch each other, the farthest one from where the walk came skips the
        // corner pixels of a staircase.
        int best = -1;
        int bestReach = -1;
        const int back = branch.pixels.size() > 1 ? branch.pixels[branch.pixels.size() - 2] : at;
        for (int offset : ring) {
            const int n = at + offset;
            if (!px[n] || visited[n] == walk) continue;
            const int ddx = skeleton.X(n) - skeleton.X(back), ddy = skeleton.Y(n) - skeleton.Y(back);
            const int reach = ddx * ddx + ddy * ddy;
            if (reach > bestReach) bestReach = reach, best = n;
        }
        if (best < 0) {
            branch.end = BranchEnd::Tip;
            branch.last = at;
            branch.pixels.pop_back();
            return branch;
        }
        for (int offset : ring) visited[at + offset] = px[at + offset] ? walk : visited[at + offset];
        at = best;
    }
    return branch;
}

bool IsEndPoint(const Padded& skeleton, int i) {
    if (!skeleton.pixels[i]) return false;
    const int code = skeleton.Code(i);
    return code != 0 && std::popcount(static_cast<unsigned>(code)) <= 2 && Arcs(code) == 1;
}

}  // namespace

std::vector<float> InkDepth(std::span<const uint8_t> ink, int width, int height) {
    constexpr int Straight = 3, Diagonal = 4, Far = 1 << 28;
    const int stride = width + 2;
    std::vector<int> d(static_cast<size_t>(stride) * (height + 2), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (ink[static_cast<size_t>(y) * width + x]) d[(y + 1) * stride + x + 1] = Far;
    for (int y = 1; y <= height; ++y)
        for (int x = 1; x <= width; ++x) {
            int& v = d[y * stride + x];
            if (!v) continue;
            v = std::min({v, d[y * stride + x - 1] + Straight, d[(y - 1) * stride + x] + Straight,
                          d[(y - 1) * stride + x - 1] + Diagonal, d[(y - 1) * stride + x + 1] + Diagonal});
        }
    for (int y = height; y >= 1; --y)
        for (int x = width; x >= 1; --x) {
            int& v = d[y * stride + x];
            if (!v) continue;
            v = std::min({v, d[y * stride + x + 1] + Straight, d[(y + 1) * stride + x] + Straight,
                          d[(y + 1) * stride + x + 1] + Diagonal, d[(y + 1) * stride + x - 1] + Diagonal});
        }
    std::vector<float> depth(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            depth[static_cast<size_t>(y) * width + x] = d[(y + 1) * stride + x + 1] / float(Straight);
    return depth;
}

std::vector<StrokeEnd> FindStrokeEnds(std::span<const uint8_t> ink, std::span<const float> depth, int width,
                                      int height) {
    Padded skeleton(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            skeleton.pixels[skeleton.Index(x, y)] = ink[static_cast<size_t>(y) * width + x];
    Thin(skeleton);
    auto depthAt = [&](int i) { return depth[static_cast<size_t>(skeleton.Y(i)) * width + skeleton.X(i)]; };

    std::vector<int> ends;
    for (int i = 0; i < static_cast<int>(skeleton.pixels.size()); ++i)
        if (IsEndPoint(skeleton, i)) ends.push_back(i);

    // A branch that reaches a fork before it is longer than the stroke is wide is a spur of the thinning
    // (a corner, a bump of the edge, the horns of a cut end): all spurs go at once, twice, so that two
    // spurs of one fork both go and a fork whose spurs all went becomes the end it stood for.
    std::vector<uint32_t> visited(skeleton.pixels.size());
    uint32_t walk = 0;
    auto spurLength = [&](int junction) { return 2 * depthAt(junction) + 2; };
    std::vector<StrokeEnd> result;
    for (int round = 0; round < 2; ++round) {
        std::vector<int> spurPixels;
        std::vector<int> kept;
        for (int e : ends) {
            const Branch b = Trace(skeleton, e, 64, visited, ++walk);
            if (b.end == BranchEnd::Junction && static_cast<float>(b.pixels.size()) <= spurLength(b.last)) {
                spurPixels.insert(spurPixels.end(), b.pixels.begin(), b.pixels.end());
                const float dx = static_cast<float>(skeleton.X(e) - skeleton.X(b.last));
                const float dy = static_cast<float>(skeleton.Y(e) - skeleton.Y(b.last));
                const float length = std::max(1.0f, std::hypot(dx, dy));
                result.push_back({skeleton.X(e), skeleton.Y(e), dx / length, dy / length,
                                  std::max(1.0f, depthAt(e)), true});
            } else
                kept.push_back(e);
        }
        for (int i : spurPixels) skeleton.pixels[i] = 0;
        ends.clear();
        const uint32_t listed = ++walk;  // marks the ends of this round in visited
        auto add = [&](int e) {
            if (visited[e] == listed || !IsEndPoint(skeleton, e)) return;
            visited[e] = listed;
            ends.push_back(e);
        };
        for (int e : kept) add(e);
        for (int i : spurPixels)
            for (int offset : skeleton.Ring()) add(i + offset);
    }

    for (int e : ends) {
        const float halfWidth = std::max(1.0f, depthAt(e));
        const int along = std::max(4, static_cast<int>(std::lround(3 * halfWidth)));
        const Branch b = Trace(skeleton, e, along + 1, visited, ++walk);
        // A dot or a short dash: its skeleton is no longer than the blob is wide.
        if (b.end == BranchEnd::Tip && static_cast<float>(b.pixels.size()) < 4 * halfWidth + 2) continue;
        if (b.pixels.size() < 3) continue;
        const int back = b.pixels[std::min(b.pixels.size() - 1, static_cast<size_t>(along))];
        const float dx = static_cast<float>(skeleton.X(e) - skeleton.X(back));
        const float dy = static_cast<float>(skeleton.Y(e) - skeleton.Y(back));
        const float length = std::hypot(dx, dy);
        if (length < 1) continue;
        result.push_back({skeleton.X(e), skeleton.Y(e), dx / length, dy / length, halfWidth});
    }
    return result;
}

}  // namespace tinta
