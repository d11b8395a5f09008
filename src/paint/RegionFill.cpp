/*
 * Colours the region under a tap, span by span. Bounds and fill both resolve the tap through
 * TappedRegion, so they agree on the region. New pixels are computed from the line art and not
 * from what rgba holds, so a second fill replaces the first instead of mixing with it.
 */
#include "paint/RegionFill.h"

#include <algorithm>

#include <array>
#include <cstring>

namespace tinta {

namespace {

Color32 NewColor(const uint8_t* art, const Color& fill, FillShading shading) {
    const Color o = ToColor({art[0], art[1], art[2], art[3]});
    if (shading == FillShading::ShadingOnly) {
        const float mean = (o.r + o.g + o.b) / 3;
        // The fill colour and the art's own alpha play no part here: a mean grey of 0.25 gives
        // alpha 0.75, and white gives 0.
        return ToColor32({o.r, o.g, o.b, 1 - mean});
    }
    return ToColor32({o.r * fill.r, o.g * fill.g, o.b * fill.b, o.a * fill.a});
}

}  // namespace

int TappedRegion(const LineArt& art, int x, int y) {
    if (x < 0 || y < 0 || x >= art.Width() || y >= art.Height()) return -1;
    return art.IsLine(x, y) ? art.RegionAt(x - 1, y) : art.RegionAt(x, y);
}

std::optional<PixelRect> TappedRegionBounds(const LineArt& art, int x, int y) {
    const int region = TappedRegion(art, x, y);
    if (region < 0) return std::nullopt;
    // Starts inside out, so the first span sets all four edges. x1 and y1 are exclusive: a lone
    // span with y 5, x0 2, x1 6 gives x 2 to 6 and y 5 to 6.
    PixelRect bounds{art.Width(), art.Height(), 0, 0};
    for (const LineArt::Span& s : art.RegionSpans(region)) {
        bounds.x0 = std::min(bounds.x0, s.x0);
        bounds.x1 = std::max(bounds.x1, s.x1);
        bounds.y0 = std::min(bounds.y0, s.y);
        bounds.y1 = std::max(bounds.y1, s.y + 1);
    }
    return bounds;
}

int FillRegion(const LineArt& art, std::span<uint8_t> rgba, int x, int y, Color fill, FillShading shading) {
    const size_t pixelCount = static_cast<size_t>(art.Width()) * art.Height();
    // The loops below write through raw pointers without checks, so the size must match before
    // they run.
    if (rgba.size() != pixelCount * 4) return 0;
    const int region = TappedRegion(art, x, y);
    if (region < 0) return 0;

    const uint8_t* source = art.Pixels().data();
    uint8_t* target = rgba.data();
    const int width = art.Width();
    int written = 0;
    if (art.GreyOpaque()) {
        // One grey byte decides the whole pixel: a table of the 256 results replaces the products.
        std::array<uint32_t, 256> table{};
        for (int v = 0; v < 256; ++v) {
            const uint8_t grey[4] = {uint8_t(v), uint8_t(v), uint8_t(v), 255};
            const Color32 c = NewColor(grey, fill, shading);
            // Copying the bytes of the colour unchanged keeps their order in memory, so an entry
            // can go straight into a pixel.
            std::memcpy(&table[v], &c, 4);
        }
        const uint8_t* greys = art.Greys().data();
        for (const LineArt::Span& s : art.RegionSpans(region)) {
            const size_t row = static_cast<size_t>(s.y) * width;
            for (int i = s.x0; i < s.x1; ++i) std::memcpy(target + (row + i) * 4, &table[greys[row + i]], 4);
            written += s.x1 - s.x0;
        }
        return written;
    }
    for (const LineArt::Span& s : art.RegionSpans(region)) {
        const size_t row = static_cast<size_t>(s.y) * width;
        for (int i = s.x0; i < s.x1; ++i) {
            const Color32 c = NewColor(source + (row + i) * 4, fill, shading);
            std::memcpy(target + (row + i) * 4, &c, 4);
        }
        written += s.x1 - s.x0;
    }
    return written;
}

}  // namespace tinta
