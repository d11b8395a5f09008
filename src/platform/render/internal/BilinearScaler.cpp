/*
 * Scales a texture region bilinearly into a window of premultiplied pixels. Sample turns the
 * geometry into one tap per destination column and row. If all taps hit consecutive texels
 * exactly, the rows are copied; otherwise ScaleRows mixes two source rows into a 16-bit buffer and
 * then mixes neighbouring columns of that buffer into the output. Large windows are split into
 * bands of rows that threads fill independently, sharing the taps read-only. AffectedWindow uses
 * the same taps to find which output pixels depend on given texels, so a partial rescale matches a
 * full one.
 */
#include "platform/render/internal/BilinearScaler.h"

#include <cmath>
#include <cstring>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/render/Texture.h"

namespace tinta {

namespace {

// Source position of each destination column or row: the lower tap and the weight of the upper
// one in 1/256.
struct Tap {
    int index = 0;
    int weight = 0;
};

// Maps destination pixel centres to source texel centres. Two texels drawn over four pixels give a
// scale of 0.5 and the positions -0.25, 0.25, 0.75 and 1.25, which become the taps {0, 0}, {0,
// 64}, {0, 192} and {1, 0}: the outer two are clamped to the edge texels.
std::vector<Tap> Taps(int first, int count, float destStart, float destSize, float srcStart, float srcSize,
                      int srcMin, int srcMax) {
    std::vector<Tap> taps(count);
    const float scale = destSize > 0 ? srcSize / destSize : 0;
    for (int i = 0; i < count; ++i) {
        // The position depends on the absolute pixel first + i, not on where the window begins, so
        // a smaller window yields the same taps for the pixels it shares with a larger one.
        float s = srcStart + (first + i + 0.5f - destStart) * scale - 0.5f;
        s = std::clamp(s, static_cast<float>(srcMin), static_cast<float>(srcMax));
        int i0 = static_cast<int>(std::floor(s));
        int w = static_cast<int>(std::lround((s - i0) * 256));
        // Rounding can reach a full 256, for example from a fraction of 0.999; that is the next
        // texel with no weight on its neighbour.
        if (w >= 256) {
            ++i0;
            w = 0;
        }
        // The last permitted texel has no upper neighbour to read, so its weight must be 0.
        if (i0 >= srcMax) {
            i0 = srcMax;
            w = 0;
        }
        taps[i] = {i0, w};
    }
    return taps;
}

// Computes c * a / 255 rounded to the nearest, without a division: c = 200 and a = 128 give t =
// 25728, then (25728 + 100) >> 8 = 100, where the exact value is 100.39.
inline uint32_t Premultiply(uint32_t c, uint32_t a) {
    const uint32_t t = c * a + 128;
    return (t + (t >> 8)) >> 8;
}

// The AND stays at 255 only if no alpha has a cleared bit, so one comparison at the end replaces a
// branch per pixel.
bool BothOpaque(const uint8_t* a, const uint8_t* b, int count) {
    uint8_t alpha = 255;
    for (int i = 0; i < count; ++i) alpha &= a[i * 4 + 3] & b[i * 4 + 3];
    return alpha == 255;
}

// Opaque texels interpolate byte by byte (alpha 255 gives 255 * 256). Fixed-size steps let the
// compiler vectorise at its default cost model, which takes no loop that needs a scalar tail.
void LerpRows(const uint8_t* __restrict a, const uint8_t* __restrict b, uint16_t* __restrict out, int bytes,
              uint16_t wa, uint16_t wb) {
    // Thirty-two bytes are eight pixels; the loop after this one handles what is left. The weights
    // sum to 256, so a result is at most 255 * 256 = 65280 and fits 16 bits.
    constexpr int Step = 32;
    int i = 0;
    for (; i + Step <= bytes; i += Step) {
        const uint8_t* pa = a + i;
        const uint8_t* pb = b + i;
        uint16_t* o = out + i;
        for (int j = 0; j < Step; ++j) o[j] = static_cast<uint16_t>(pa[j] * wa + pb[j] * wb);
    }
    for (; i < bytes; ++i) out[i] = static_cast<uint16_t>(a[i] * wa + b[i] * wb);
}

// Taps that land exactly on consecutive texels: the image is shown at its own size.
bool IsStraightCopy(const std::vector<Tap>& taps) {
    for (size_t i = 0; i < taps.size(); ++i)
        if (taps[i].weight != 0 || taps[i].index != taps.front().index + static_cast<int>(i)) return false;
    return true;
}

// Freshly loaded pictures are mostly opaque: such rows are copied as they are.
void CopyPremultiplied(const Texture& texture, int x0, int y0, PixelImage& out) {
    const int bpp = texture.BytesPerPixel();
    const size_t stride = static_cast<size_t>(texture.Width()) * bpp;
    uint8_t alphaAnd = 255;
    for (int y = 0; y < out.height; ++y) {
        const uint8_t* s = texture.Bytes().data() + (y0 + y) * stride + static_cast<size_t>(x0) * bpp;
        uint8_t* o = out.rgba.data() + static_cast<size_t>(y) * out.width * 4;
        if (bpp == 3) {
            for (int x = 0; x < out.width; ++x, s += 3, o += 4)
                o[0] = s[0], o[1] = s[1], o[2] = s[2], o[3] = 255;
            // Rgb24 rows leave alphaAnd at 255, so such an image is reported as opaque.
            continue;
        }
        uint8_t rowAlpha = 255;
        for (int x = 0; x < out.width; ++x) rowAlpha &= s[x * 4 + 3];
        alphaAnd &= rowAlpha;
        if (rowAlpha == 255) {
            std::memcpy(o, s, static_cast<size_t>(out.width) * 4);
            continue;
        }
        for (int x = 0; x < out.width; ++x, s += 4, o += 4) {
            const uint32_t a = s[3];
            o[0] = static_cast<uint8_t>(Premultiply(s[0], a));
            o[1] = static_cast<uint8_t>(Premultiply(s[1], a));
            o[2] = static_cast<uint8_t>(Premultiply(s[2], a));
            o[3] = static_cast<uint8_t>(a);
        }
    }
    out.opaque = alphaAnd == 255;
}

// The taps of every column and row of the window, within the region's pixel bounds so sampling
// never bleeds past it.
struct Sampling {
    std::vector<Tap> cols;
    std::vector<Tap> rows;
};

// Turns the region into texel units and limits the taps to the texels it covers. On a texture 8
// wide, uv.x = 0.25 and uv.width = 0.5 give sx = 2 and sw = 4, so columns 2 to 5 may be read and
// column 6 is never mixed in. Taking min and max of both ends lets a negative width or height, a
// mirrored region, work as well.
Sampling Sample(const Texture& texture, Rect uv, Rect dest, PixelRect window) {
    const int tw = texture.Width();
    const int th = texture.Height();
    const float sx = uv.x * tw;
    const float sy = uv.y * th;
    const float sw = uv.width * tw;
    const float sh = uv.height * th;
    const int colMin = std::clamp(static_cast<int>(std::floor(std::min(sx, sx + sw))), 0, tw - 1);
    const int colMax = std::clamp(static_cast<int>(std::ceil(std::max(sx, sx + sw))) - 1, colMin, tw - 1);
    const int rowMin = std::clamp(static_cast<int>(std::floor(std::min(sy, sy + sh))), 0, th - 1);
    const int rowMax = std::clamp(static_cast<int>(std::ceil(std::max(sy, sy + sh))) - 1, rowMin, th - 1);
    return {Taps(window.x0, window.Width(), dest.x, dest.width, sx, sw, colMin, colMax),
            Taps(window.y0, window.Height(), dest.y, dest.height, sy, sh, rowMin, rowMax)};
}

// First and one-past-last index of the taps that read any of the texels [lo, hi).
std::pair<int, int> Reading(const std::vector<Tap>& taps, int lo, int hi) {
    // These start values give first >= last when no tap matches, which the caller takes as nothing
    // affected.
    int first = static_cast<int>(taps.size());
    int last = 0;
    for (int i = 0; i < static_cast<int>(taps.size()); ++i) {
        // A tap with weight 0 does not depend on its upper texel, so a change there does not
        // count.
        const int upper = taps[i].index + (taps[i].weight ? 1 : 0);
        if (upper < lo || taps[i].index >= hi) continue;
        first = std::min(first, i);
        last = i + 1;
    }
    return {first, last};
}

// Rows [y0, y1) of the output: a vertical pass into 8.8 fixed point, then the horizontal one.
// Returns the AND of the alphas written.
uint32_t ScaleRows(const Texture& texture, const Sampling& sampling, int first, int last, int y0, int y1,
                   PixelImage& out) {
    const auto& [cols, rows] = sampling;
    const int th = texture.Height();
    const int bpp = texture.BytesPerPixel();
    const uint8_t* src = texture.Bytes().data();
    const size_t stride = static_cast<size_t>(texture.Width()) * bpp;
    // Vertical pass result: premultiplied channels in 8.8 fixed point.
    std::vector<uint16_t> column(static_cast<size_t>(last - first + 1) * 4);
    uint32_t alphaAnd = 255;
    bool columnOpaque = true;
    // No tap has these values, so the first row always fills the buffer. Later rows with the same
    // index and weight reuse it, as happens where rows are clamped to the region's edge.
    int cachedRow = -1;
    int cachedWeight = -1;
    for (int y = y0; y < y1; ++y) {
        const Tap r = rows[y];
        if (r.index != cachedRow || r.weight != cachedWeight) {
            cachedRow = r.index;
            cachedWeight = r.weight;
            const uint8_t* a = src + r.index * stride;
            // On the texture's top row the upper tap would lie past the data; it falls back to the
            // same row, where its weight is 0 anyway.
            const uint8_t* b = src + std::min(r.index + 1, th - 1) * stride;
            const uint32_t wb = r.weight;
            const uint32_t wa = 256 - wb;
            uint16_t* c = column.data();
            columnOpaque = true;
            // When both source rows are opaque over the whole range, premultiplying would change
            // nothing and the fast byte-wise mix can be used. Rgb24 has no fourth byte and takes
            // the loop below.
            const bool opaquePair = bpp == 4 && BothOpaque(a + first * 4, b + first * 4, last - first + 1);
            if (opaquePair)
                LerpRows(a + first * 4, b + first * 4, c, (last - first + 1) * 4, static_cast<uint16_t>(wa),
                         static_cast<uint16_t>(wb));
            for (int x = first; x <= last && !opaquePair; ++x, c += 4) {
                const uint8_t* pa = a + x * bpp;
                const uint8_t* pb = b + x * bpp;
                // Colours are multiplied by their own alpha before mixing, so the hidden colour of
                // a transparent texel does not tint its neighbours.
                if (bpp == 4 && (pa[3] != 255 || pb[3] != 255)) {
                    const uint32_t aa = pa[3];
                    const uint32_t ab = pb[3];
                    c[0] = static_cast<uint16_t>(Premultiply(pa[0], aa) * wa + Premultiply(pb[0], ab) * wb);
                    c[1] = static_cast<uint16_t>(Premultiply(pa[1], aa) * wa + Premultiply(pb[1], ab) * wb);
                    c[2] = static_cast<uint16_t>(Premultiply(pa[2], aa) * wa + Premultiply(pb[2], ab) * wb);
                    c[3] = static_cast<uint16_t>(aa * wa + ab * wb);
                    columnOpaque = false;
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
            // With weight 0 the pixel may sit on the buffer's last column, so q stays on p instead
            // of pointing past the end.
            const uint16_t* q = t.weight ? p + 4 : p;
            const uint32_t wq = t.weight;
            const uint32_t wp = 256 - wq;
            // Both passes scale by 256, so the sum is the byte value times 65536, and 32768 rounds
            // it. Mixing 65280 with 0 at weights 192 and 64 gives 191, from an exact 191.25.
            o[0] = static_cast<uint8_t>((p[0] * wp + q[0] * wq + 32768) >> 16);
            o[1] = static_cast<uint8_t>((p[1] * wp + q[1] * wq + 32768) >> 16);
            o[2] = static_cast<uint8_t>((p[2] * wp + q[2] * wq + 32768) >> 16);
            o[3] = columnOpaque ? 255 : static_cast<uint8_t>((p[3] * wp + q[3] * wq + 32768) >> 16);
            alphaAnd &= o[3];
        }
    }
    return alphaAnd;
}

constexpr size_t MinPixelsPerBand = 256 * 1024;  // below this a thread costs more than it saves

int MaxBands() {
    // hardware_concurrency may return 0 when the count is unknown, which the clamp turns into one
    // band.
    static const int cores = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    return cores;
}

}  // namespace

PixelRect AffectedWindow(const Texture& texture, Rect uv, Rect dest, PixelRect window, PixelRect texels) {
    if (window.Empty() || texels.Empty() || texture.Width() <= 0 || texture.Height() <= 0) return {};
    // The taps are built for the full window, and the indices found are then shifted by its origin
    // into destination pixels.
    const Sampling sampling = Sample(texture, uv, dest, window);
    const auto [x0, x1] = Reading(sampling.cols, texels.x0, texels.x1);
    const auto [y0, y1] = Reading(sampling.rows, texels.y0, texels.y1);
    if (x0 >= x1 || y0 >= y1) return {};
    return {window.x0 + x0, window.y0 + y0, window.x0 + x1, window.y0 + y1};
}

PixelImage ScaleBilinear(const Texture& texture, Rect uv, Rect dest, PixelRect window) {
    PixelImage out;
    ScaleBilinear(texture, uv, dest, window, out);
    return out;
}

void ScaleBilinear(const Texture& texture, Rect uv, Rect dest, PixelRect window, PixelImage& out) {
    if (window.Empty() || texture.Width() <= 0 || texture.Height() <= 0) {
        out = {};
        return;
    }
    out.width = window.Width();
    out.height = window.Height();
    out.opaque = true;
    // A resize to the same length keeps the old pixels, which is fine because every row of the
    // window is overwritten below.
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);

    const int tw = texture.Width();
    const Sampling sampling = Sample(texture, uv, dest, window);
    const auto& [cols, rows] = sampling;
    if (IsStraightCopy(cols) && IsStraightCopy(rows)) {
        CopyPremultiplied(texture, cols.front().index, rows.front().index, out);
        return;
    }
    // Finds the source columns that are read at all, so the vertical pass skips the rest of a wide
    // texture.
    int first = cols.front().index;
    int last = cols.front().index;
    for (const Tap& t : cols) {
        first = std::min(first, t.index);
        last = std::max(last, t.index + (t.weight ? 1 : 0));
    }
    last = std::min(last, tw - 1);

    // A whole page on a large screen takes milliseconds on one core: bands of rows go to threads.
    const size_t pixels = static_cast<size_t>(out.width) * out.height;
    // A 1920 × 1080 window has 2073600 pixels, enough for 7 bands, which MaxBands cuts to 4 or
    // fewer.
    const int bands = std::clamp(static_cast<int>(pixels / MinPixelsPerBand), 1, MaxBands());
    // Each band writes its own element, and the vector never grows while threads run, so no lock
    // is needed.
    std::vector<uint32_t> alpha(bands, 255);
    std::vector<std::thread> helpers;
    for (int band = 1; band < bands; ++band) {
        // The band number is captured by value because the loop goes on changing it; the rest is
        // captured by reference and outlives the threads, which are joined below. Neighbouring
        // bands share their boundary formula, so a height of 1081 in four bands splits at 270, 540
        // and 810 without gap or overlap.
        auto scaleBand = [&, band] {
            alpha[band] = ScaleRows(texture, sampling, first, last, out.height * band / bands,
                                    out.height * (band + 1) / bands, out);
        };
        try {
            helpers.emplace_back(scaleBand);
        } catch (const std::system_error&) {
            scaleBand();  // no thread to be had: this one does the band
        }
    }
    alpha[0] = ScaleRows(texture, sampling, first, last, 0, out.height / bands, out);
    // The alphas and pixels of the other bands are complete only after the joins.
    for (std::thread& helper : helpers) helper.join();
    uint32_t alphaAnd = 255;
    for (uint32_t a : alpha) alphaAnd &= a;
    out.opaque = alphaAnd == 255;
}

}  // namespace tinta
