/*
 * Measures how closing gaps changes fills, by tapping each large enough region of a picture once
 * and counting pixels. Taps picks the points on the intact art's open map. IntactAgreement looks
 * them up in the closed map of the same art, while PunchedHoles looks them up in the map of a
 * damaged copy and judges the filled pixels by the intact labels. Region numbers belong to one map
 * only, so areas and pixels are compared, not numbers from two maps.
 */
#include "paint/GapProtocol.h"

#include <algorithm>
#include <random>
#include <string>

#include "paint/LineArt.h"
#include "paint/StrokeEnds.h"
#include "platform/io/Png.h"
#include "platform/io/Resources.h"

namespace tinta::testing {

namespace {

struct Tap {
    int x = 0;
    int y = 0;
    int region = 0;  // of the intact art's open map
};

// The deepest pixel (farthest from ink and the border) of every region big enough for a tap.
std::vector<Tap> Taps(const LineArt& open) {
    const int w = open.Width(), h = open.Height();
    std::vector<uint8_t> clear(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) clear[static_cast<size_t>(y) * w + x] = !open.IsLine(x, y);
    const std::vector<float> depth = InkDepth(clear, w, h);
    // The 64 pixels at 1024² shrink with the picture, to 16 at 512². The product comes first
    // because 512 * 512 / (1024 * 1024) is 0 in whole numbers.
    const int minimum = ProtocolMinRegion * w * h / (1024 * 1024);
    std::vector<Tap> taps;
    for (int region = 0; region < open.RegionCount(); ++region) {
        if (open.RegionArea(region) < minimum) continue;
        Tap best{0, 0, region};
        float deepest = -1;
        for (const LineArt::Span& s : open.RegionSpans(region))
            for (int x = s.x0; x < s.x1; ++x)
                if (const float d = depth[static_cast<size_t>(s.y) * w + x]; d > deepest)
                    deepest = d, best.x = x, best.y = s.y;
        taps.push_back(best);
    }
    return taps;
}

// Pixels outside every region keep -1, which lets PunchedHoles tell former ink from a neighbouring
// region.
std::vector<int> Labels(const LineArt& art) {
    std::vector<int> labels(static_cast<size_t>(art.Width()) * art.Height(), -1);
    for (int region = 0; region < art.RegionCount(); ++region)
        for (const LineArt::Span& s : art.RegionSpans(region))
            std::fill_n(labels.begin() + static_cast<ptrdiff_t>(s.y) * art.Width() + s.x0, s.x1 - s.x0,
                        region);
    return labels;
}

}  // namespace

GapFigures& operator+=(GapFigures& sum, const GapFigures& more) {
    sum.taps += more.taps;
    sum.changed += more.changed;
    sum.leaks += more.leaks;
    sum.misses += more.misses;
    return sum;
}

std::vector<uint8_t> LibraryLineArt(int picture, float hardening, int& edge, const std::string& folder) {
    const Resources resources(TINTA_ASSET_DIR);
    const auto bytes = resources.LoadBytes(folder + std::to_string(picture) + ".png");
    const auto image = bytes ? DecodePng(*bytes) : std::nullopt;
    // edge is only set past this point, so on an empty result the caller's value stands.
    if (!image || image->width != image->height) return {};
    edge = image->width;
    std::vector<uint8_t> rgba;
    rgba.reserve(static_cast<size_t>(edge) * edge * 4);
    for (size_t i = 0; i < static_cast<size_t>(edge) * edge; ++i) {
        const uint8_t* p = &image->bytes[i * image->channels];
        rgba.insert(rgba.end(), {p[0], p[1], p[2], image->channels == 4 ? p[3] : uint8_t(255)});
    }
    LineArt::Harden(rgba, 4, hardening);
    return rgba;
}

GapFigures IntactAgreement(const std::vector<uint8_t>& rgba, int edge) {
    const LineArt open(edge, edge, rgba, LineArt::Gaps::Open);
    const LineArt closed(edge, edge, rgba, LineArt::Gaps::Closed);
    GapFigures figures;
    for (const Tap& tap : Taps(open)) {
        ++figures.taps;
        // Equal area can stand for equal pixels only because a closed region lies within one open
        // region, as GapClosingTest checks.
        figures.changed += closed.RegionArea(closed.RegionAt(tap.x, tap.y)) != open.RegionArea(tap.region);
    }
    return figures;
}

GapFigures PunchedHoles(const std::vector<uint8_t>& rgba, int edge, unsigned seed, bool closed) {
    const LineArt intact(edge, edge, rgba, LineArt::Gaps::Open);
    std::vector<int> inkPixels;
    for (int y = 0; y < edge; ++y)
        for (int x = 0; x < edge; ++x)
            if (intact.IsLine(x, y)) inkPixels.push_back(y * edge + x);
    std::vector<uint8_t> punched = rgba;
    // The standard fixes this generator's sequence, so one seed punches the same holes in a closed
    // and an open run and their figures can be compared.
    std::mt19937 random(seed);
    // 3 pixels at 1024², 1.5 at 512²; reach, one more than the whole part, makes the square
    // scanned below cover the disc.
    const float radius = ProtocolHoleEdge * edge / 1024.0f / 2;
    const int reach = static_cast<int>(radius) + 1;
    for (int hole = 0; hole < ProtocolHoles && !inkPixels.empty(); ++hole) {
        const int centre = inkPixels[random() % inkPixels.size()];
        const float cx = centre % edge + 0.5f, cy = static_cast<float>(centre / edge) + 0.5f;
        for (int y = int(cy) - reach; y <= int(cy) + reach; ++y)
            for (int x = int(cx) - reach; x <= int(cx) + reach; ++x) {
                const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
                if (x < 0 || y < 0 || x >= edge || y >= edge || dx * dx + dy * dy > radius * radius) continue;
                std::fill_n(punched.begin() + (static_cast<ptrdiff_t>(y) * edge + x) * 4, 4, uint8_t(255));
            }
    }
    const LineArt holed(edge, edge, punched, closed ? LineArt::Gaps::Closed : LineArt::Gaps::Open);
    const std::vector<int> truth = Labels(intact);
    GapFigures figures;
    // Punching only turns pixels white, so a tap on clear paper in the intact art is still off the
    // ink in the holed one.
    for (const Tap& tap : Taps(intact)) {
        ++figures.taps;
        const int area = intact.RegionArea(tap.region);
        int inside = 0, outside = 0;
        // The holes' own pixels were ink: filling them is the closing, not a leak.
        for (const LineArt::Span& s : holed.RegionSpans(holed.RegionAt(tap.x, tap.y)))
            for (int x = s.x0; x < s.x1; ++x) {
                const int label = truth[static_cast<size_t>(s.y) * edge + x];
                inside += label == tap.region;
                outside += label >= 0 && label != tap.region;
            }
        // For a region of 1000 pixels, 60 pixels coloured in other regions make a leak and 40
        // don't; one tap can count as both a leak and a miss.
        figures.leaks += outside > ProtocolTolerance * area;
        figures.misses += area - inside > ProtocolTolerance * area;
    }
    return figures;
}

}  // namespace tinta::testing
