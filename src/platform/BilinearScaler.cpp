/*
 * Resamples a region of a texture to a destination rectangle and returns just the pixels inside a
 * window, with premultiplied alpha. ScaleBilinear first has Taps work out, for each output column
 * and row, which two source pixels to mix and how. Each output row then takes two passes: a
 * vertical mix of two source rows into a line buffer, and a horizontal mix of that buffer into the
 * output. The weights are integers in 1/256, so the passes need no float maths.
 */
#include "platform/BilinearScaler.h"

#include <cmath>

#include "platform/Texture.h"

namespace tinta {

namespace {

// Source position of each destination column or row: the lower tap and the weight of the upper
// one in 1/256.
struct Tap {
    int index = 0;
    int weight = 0;
};

// Maps pixel centres to pixel centres, hence the two halves. Shrinking 4 source pixels to 2 gives
// scale 2: column 0 lands at 0.5 * 2 - 0.5 = 0.5, index 0 with weight 128, and column 1 at 2.5,
// index 2 with weight 128.
std::vector<Tap> Taps(int first, int count, float destStart, float destSize, float srcStart, float srcSize,
                      int srcMin, int srcMax) {
    std::vector<Tap> taps(count);
    const float scale = destSize > 0 ? srcSize / destSize : 0;
    for (int i = 0; i < count; ++i) {
        float s = srcStart + (first + i + 0.5f - destStart) * scale - 0.5f;
        s = std::clamp(s, static_cast<float>(srcMin), static_cast<float>(srcMax));
        int i0 = static_cast<int>(std::floor(s));
        int w = static_cast<int>(std::lround((s - i0) * 256));
        // A fraction such as 0.999 rounds to 256, which is the next pixel at weight 0; carrying it
        // over keeps weights within 0 … 255.
        if (w >= 256) {
            ++i0;
            w = 0;
        }
        // The last allowed pixel has no upper neighbour to mix with, so its weight must be 0.
        if (i0 >= srcMax) {
            i0 = srcMax;
            w = 0;
        }
        taps[i] = {i0, w};
    }
    return taps;
}

// c * a / 255 rounded without a division: 255 * 255 gives 65153, then (65153 + 254) >> 8 = 255.
inline uint32_t Premultiply(uint32_t c, uint32_t a) {
    const uint32_t t = c * a + 128;
    return (t + (t >> 8)) >> 8;
}

}  // namespace

PixelImage ScaleBilinear(const Texture& texture, Rect uv, Rect dest, PixelRect window) {
    PixelImage out;
    if (window.Empty() || texture.Width() <= 0 || texture.Height() <= 0) return out;
    out.width = window.Width();
    out.height = window.Height();
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);

    const int tw = texture.Width();
    const int th = texture.Height();
    const int bpp = texture.BytesPerPixel();
    // The region's pixel bounds, so sampling never bleeds past it.
    const float sx = uv.x * tw;
    const float sy = uv.y * th;
    const float sw = uv.width * tw;
    const float sh = uv.height * th;
    // A negative uv width or height mirrors the image; min and max find the bounds either way
    // round. Each upper bound is at least its lower one, so even an empty region samples one
    // pixel.
    const int colMin = std::clamp(static_cast<int>(std::floor(std::min(sx, sx + sw))), 0, tw - 1);
    const int colMax = std::clamp(static_cast<int>(std::ceil(std::max(sx, sx + sw))) - 1, colMin, tw - 1);
    const int rowMin = std::clamp(static_cast<int>(std::floor(std::min(sy, sy + sh))), 0, th - 1);
    const int rowMax = std::clamp(static_cast<int>(std::ceil(std::max(sy, sy + sh))) - 1, rowMin, th - 1);

    const std::vector<Tap> cols = Taps(window.x0, out.width, dest.x, dest.width, sx, sw, colMin, colMax);
    const std::vector<Tap> rows = Taps(window.y0, out.height, dest.y, dest.height, sy, sh, rowMin, rowMax);
    // The span of source columns the taps touch, upper neighbours included; the vertical pass
    // mixes only these.
    int first = cols.front().index;
    int last = cols.front().index;
    for (const Tap& t : cols) {
        first = std::min(first, t.index);
        last = std::max(last, t.index + (t.weight ? 1 : 0));
    }
    last = std::min(last, tw - 1);

    const uint8_t* src = texture.Bytes().data();
    const size_t stride = static_cast<size_t>(tw) * bpp;
    // Vertical pass result: premultiplied channels in 8.8 fixed point.
    std::vector<uint16_t> column(static_cast<size_t>(last - first + 1) * 4);
    bool opaque = true;
    int cachedRow = -1;
    int cachedWeight = -1;
    for (int y = 0; y < out.height; ++y) {
        const Tap r = rows[y];
        // Neighbouring output rows can share a tap, at a clamped edge for instance; the mixed line
        // is then still right and is used again.
        if (r.index != cachedRow || r.weight != cachedWeight) {
            cachedRow = r.index;
            cachedWeight = r.weight;
            const uint8_t* a = src + r.index * stride;
            // On the texture's last row the second pointer stays on that row, so the loop below
            // reads inside the texture even though the weight is 0.
            const uint8_t* b = src + std::min(r.index + 1, th - 1) * stride;
            const uint32_t wb = r.weight;
            const uint32_t wa = 256 - wb;
            uint16_t* c = column.data();
            for (int x = first; x <= last; ++x, c += 4) {
                const uint8_t* pa = a + x * bpp;
                const uint8_t* pb = b + x * bpp;
                // Colours are premultiplied before mixing so that transparent pixels don't tint
                // their neighbours. Where both pixels are opaque this would change nothing, so the
                // plain branch takes them.
                if (bpp == 4 && (pa[3] != 255 || pb[3] != 255)) {
                    const uint32_t aa = pa[3];
                    const uint32_t ab = pb[3];
                    // The weights add up to 256, so the sum is at most 255 * 256 = 65280 and fits
                    // 16 bits.
                    c[0] = static_cast<uint16_t>(Premultiply(pa[0], aa) * wa + Premultiply(pb[0], ab) * wb);
                    c[1] = static_cast<uint16_t>(Premultiply(pa[1], aa) * wa + Premultiply(pb[1], ab) * wb);
                    c[2] = static_cast<uint16_t>(Premultiply(pa[2], aa) * wa + Premultiply(pb[2], ab) * wb);
                    c[3] = static_cast<uint16_t>(aa * wa + ab * wb);
                } else {
                    c[0] = static_cast<uint16_t>(pa[0] * wa + pb[0] * wb);
                    c[1] = static_cast<uint16_t>(pa[1] * wa + pb[1] * wb);
                    c[2] = static_cast<uint16_t>(pa[2] * wa + pb[2] * wb);
                    c[3] = 255 * 256;
                }
            }
        }
        uint8_t* o = out.rgba.data() + static_cast<size_t>(y) * out.width * 4;
        for (int x = 0; x < out.width; ++x, o += 4) {
            const Tap t = cols[x];
            const uint16_t* p = column.data() + static_cast<size_t>(t.index - first) * 4;
            // At weight 0 the upper tap is the lower one again: p + 4 could lie past the end of
            // the line buffer.
            const uint16_t* q = t.weight ? p + 4 : p;
            const uint32_t wq = t.weight;
            const uint32_t wp = 256 - wq;
            // 8.8 values times a weight in 1/256 carry 16 fraction bits; 32768 is the half that
            // rounds them. Full white gives (65280 * 256 + 32768) >> 16 = 255.
            for (int k = 0; k < 4; ++k) o[k] = static_cast<uint8_t>((p[k] * wp + q[k] * wq + 32768) >> 16);
            opaque = opaque && o[3] == 255;
        }
    }
    out.opaque = opaque;
    return out;
}

}  // namespace tinta
