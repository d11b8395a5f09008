#include "platform/SpanBlender.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>

namespace tinta {

namespace {

constexpr int Block = SpanBlender::BlockPixels;

// v / 255 rounded, exact for v ≤ 255 * 255.
inline uint32_t Div255(uint32_t v) {
    return ((v + 128) * 257) >> 16;
}

inline uint8_t ToFixed(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}

bool IsSeparable(BlendMode mode) {
    switch (mode) {
        case BlendMode::DarkerColor:
        case BlendMode::LighterColor:
        case BlendMode::Hue:
        case BlendMode::Saturation:
        case BlendMode::Color:
        case BlendMode::Luminosity:
            return false;
        default:
            return true;
    }
}

// B(backdrop, source) of a separable mode for every pair of 8-bit channels, built on first use.
const uint8_t* SeparableTable(BlendMode mode) {
    static std::array<std::unique_ptr<uint8_t[]>, BlendModeCount> tables;
    static std::mutex lock;
    std::lock_guard guard(lock);
    auto& table = tables[static_cast<int>(mode)];
    if (!table) {
        table = std::make_unique<uint8_t[]>(256 * 256);
        for (int b = 0; b < 256; ++b)
            for (int s = 0; s < 256; ++s) {
                const Vec3 c = BlendColors(mode, {b / 255.0f, 0, 0}, {s / 255.0f, 0, 0});
                table[b * 256 + s] = ToFixed(c.x);
            }
    }
    return table.get();
}

// The exact formula, for pixels over a translucent backdrop (rare: render targets start opaque).
void CompositeExactly(BlendMode mode, uint8_t* d, const uint8_t* s) {
    const Color32 out = ToColor32(
        Composite(mode, ToColor(Color32{d[0], d[1], d[2], d[3]}), ToColor(Color32{s[0], s[1], s[2], s[3]})));
    std::memcpy(d, &out, 4);
}

void BlendSeparable(BlendMode mode, const uint8_t* table, uint8_t* d, const uint8_t* s, int count) {
    for (int i = 0; i < count; ++i, d += 4, s += 4) {
        const uint32_t a = s[3];
        if (a == 0) continue;
        if (d[3] != 255) {
            CompositeExactly(mode, d, s);
            continue;
        }
        const uint32_t m0 = table[d[0] * 256 + s[0]];
        const uint32_t m1 = table[d[1] * 256 + s[1]];
        const uint32_t m2 = table[d[2] * 256 + s[2]];
        if (a == 255) {
            d[0] = static_cast<uint8_t>(m0), d[1] = static_cast<uint8_t>(m1), d[2] = static_cast<uint8_t>(m2);
            continue;
        }
        const uint32_t k = 255 - a;
        d[0] = static_cast<uint8_t>(Div255(m0 * a + d[0] * k));
        d[1] = static_cast<uint8_t>(Div255(m1 * a + d[1] * k));
        d[2] = static_cast<uint8_t>(Div255(m2 * a + d[2] * k));
    }
}

// One block of pixels, a plane per channel. The non-separable maths runs on integers in hundredths
// of an 8-bit step, where the luminosity weights 0.3, 0.59 and 0.11 are exact; only the divisions
// are done in float. No float is ever compared, so the loops vectorise without relaxed float rules.
struct Planes {
    int32_t r[Block];
    int32_t g[Block];
    int32_t b[Block];
    int32_t a[Block];
};

void ToPlanes(const uint8_t* __restrict pixels, Planes& __restrict p) {
    for (int i = 0; i < Block; ++i) {
        p.r[i] = pixels[i * 4];
        p.g[i] = pixels[i * 4 + 1];
        p.b[i] = pixels[i * 4 + 2];
        p.a[i] = pixels[i * 4 + 3];
    }
}

constexpr int32_t Unit = 100;        // hundredths of a step
constexpr int32_t Top = 255 * Unit;  // 1.0
// Of 8-bit channels, in hundredths. Summed in float, exact at these sizes: vector registers without
// SSE4 have no 32-bit integer multiply.
inline int32_t Lum(int32_t r, int32_t g, int32_t b) {
    return static_cast<int32_t>(30.0f * static_cast<float>(r) + 59.0f * static_cast<float>(g) +
                                11.0f * static_cast<float>(b));
}
inline int32_t Min3(int32_t a, int32_t b, int32_t c) {
    return std::min(a, std::min(b, c));
}
inline int32_t Max3(int32_t a, int32_t b, int32_t c) {
    return std::max(a, std::max(b, c));
}

// SetSat in hundredths: the largest channel becomes sat, the smallest 0, the middle one in between.
[[gnu::always_inline]] inline void SetSat(int32_t& r, int32_t& g, int32_t& b, int32_t sat) {
    const int32_t lo = Min3(r, g, b);
    const float scale = static_cast<float>(sat) * Unit / static_cast<float>(std::max(Max3(r, g, b) - lo, 1));
    r = static_cast<int32_t>(static_cast<float>(r - lo) * scale + 0.5f);
    g = static_cast<int32_t>(static_cast<float>(g - lo) * scale + 0.5f);
    b = static_cast<int32_t>(static_cast<float>(b - lo) * scale + 0.5f);
}

// SetLum and ClipColor on channels in hundredths; writes 8-bit results. Both clips scale the
// distance from the luminosity (which they keep), so they fold into one factor; like the definition,
// the second clip tests the maximum taken before the first.
[[gnu::always_inline]] inline void SetLum(int32_t r, int32_t g, int32_t b, int32_t l, int32_t& outR,
                                          int32_t& outG, int32_t& outB) {
    const int32_t lum = static_cast<int32_t>(
        (30.0f * static_cast<float>(r) + 59.0f * static_cast<float>(g) + 11.0f * static_cast<float>(b)) *
            (1.0f / Unit) +
        0.5f);
    const int32_t d = l - lum;
    r += d, g += d, b += d;
    const int32_t n = Min3(r, g, b);
    const int32_t x = Max3(r, g, b);
    // The clip factors chosen as integer fractions by masks: any branch here would hold float maths
    // the compiler may not hoist out of it, and the loop would stay scalar.
    const int32_t low = -static_cast<int32_t>(n < 0), high = -static_cast<int32_t>(x > Top);
    const float k =
        static_cast<float>(1 + ((l - 1) & low)) * static_cast<float>(1 + ((Top - l - 1) & high)) /
        (static_cast<float>(1 + ((l - n - 1) & low)) * static_cast<float>(1 + ((x - l - 1) & high)));
    const float fl = static_cast<float>(l);
    const float toSteps = 1.0f / Unit;
    // Truncation of the slightly negative rounds towards 0, which the clamp then keeps.
    outR = std::clamp(static_cast<int32_t>((fl + static_cast<float>(r - l) * k) * toSteps + 0.5f), 0, 255);
    outG = std::clamp(static_cast<int32_t>((fl + static_cast<float>(g - l) * k) * toSteps + 0.5f), 0, 255);
    outB = std::clamp(static_cast<int32_t>((fl + static_cast<float>(b - l) * k) * toSteps + 0.5f), 0, 255);
}

template <BlendMode Mode>
void MixNonSeparable(const Planes& __restrict cb, const Planes& __restrict cs, Planes& __restrict out) {
    for (int i = 0; i < Block; ++i) {
        const int32_t br = cb.r[i], bg = cb.g[i], bb = cb.b[i];
        const int32_t sr = cs.r[i], sg = cs.g[i], sb = cs.b[i];
        int32_t r, g, b;
        if constexpr (Mode == BlendMode::DarkerColor || Mode == BlendMode::LighterColor) {
            const int32_t ls = Lum(sr, sg, sb);
            const int32_t lb = Lum(br, bg, bb);
            const bool takeSource = Mode == BlendMode::DarkerColor ? ls < lb : ls > lb;
            r = takeSource ? sr : br, g = takeSource ? sg : bg, b = takeSource ? sb : bb;
        } else if constexpr (Mode == BlendMode::Hue) {
            int32_t hr = sr, hg = sg, hb = sb;
            SetSat(hr, hg, hb, Max3(br, bg, bb) - Min3(br, bg, bb));
            SetLum(hr, hg, hb, Lum(br, bg, bb), r, g, b);
        } else if constexpr (Mode == BlendMode::Saturation) {
            int32_t hr = br, hg = bg, hb = bb;
            SetSat(hr, hg, hb, Max3(sr, sg, sb) - Min3(sr, sg, sb));
            SetLum(hr, hg, hb, Lum(br, bg, bb), r, g, b);
        } else if constexpr (Mode == BlendMode::Color) {
            SetLum(sr * Unit, sg * Unit, sb * Unit, Lum(br, bg, bb), r, g, b);
        } else {
            static_assert(Mode == BlendMode::Luminosity);
            SetLum(br * Unit, bg * Unit, bb * Unit, Lum(sr, sg, sb), r, g, b);
        }
        out.r[i] = r, out.g[i] = g, out.b[i] = b;
    }
}

// Over an opaque backdrop the mixed colour is laid on with the source alpha.
void LayOver(const Planes& __restrict cb, const Planes& __restrict cs, Planes& __restrict mixed) {
    for (int i = 0; i < Block; ++i) {
        const int32_t a = cs.a[i];
        const int32_t k = 255 - a;
        mixed.r[i] = static_cast<int32_t>(Div255(static_cast<uint32_t>(mixed.r[i] * a + cb.r[i] * k)));
        mixed.g[i] = static_cast<int32_t>(Div255(static_cast<uint32_t>(mixed.g[i] * a + cb.g[i] * k)));
        mixed.b[i] = static_cast<int32_t>(Div255(static_cast<uint32_t>(mixed.b[i] * a + cb.b[i] * k)));
    }
}

template <BlendMode Mode>
void BlendNonSeparable(uint8_t* destination, const uint8_t* source, int count) {
    alignas(16) uint8_t backdrop[Block * 4];
    alignas(16) uint8_t src[Block * 4];
    Planes cb, cs, mixed;
    for (int start = 0; start < count; start += Block) {
        const int n = std::min(Block, count - start);
        const size_t bytes = static_cast<size_t>(n) * 4;
        uint8_t* d = destination + static_cast<size_t>(start) * 4;
        const uint8_t* s = source + static_cast<size_t>(start) * 4;
        if (n < Block) {
            std::memset(backdrop, 0, sizeof backdrop);
            std::memset(src, 0, sizeof src);
        }
        std::memcpy(backdrop, d, bytes);
        std::memcpy(src, s, bytes);
        ToPlanes(backdrop, cb);
        ToPlanes(src, cs);
        MixNonSeparable<Mode>(cb, cs, mixed);
        LayOver(cb, cs, mixed);
        for (int i = 0; i < n; ++i, d += 4) {
            if (cs.a[i] == 0) continue;
            if (cb.a[i] != 255) {
                CompositeExactly(Mode, d, s + i * 4);
                continue;
            }
            d[0] = static_cast<uint8_t>(mixed.r[i]);
            d[1] = static_cast<uint8_t>(mixed.g[i]);
            d[2] = static_cast<uint8_t>(mixed.b[i]);
        }
    }
}

// Straight colour of a premultiplied channel c under alpha a, at [a * 256 + c].
const uint8_t* UnpremultiplyTable() {
    static const std::unique_ptr<uint8_t[]> table = [] {
        auto t = std::make_unique<uint8_t[]>(256 * 256);
        for (uint32_t a = 1; a < 256; ++a)
            for (uint32_t c = 0; c < 256; ++c)
                t[a * 256 + c] = static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a));
        return t;
    }();
    return table.get();
}

}  // namespace

void SpanBlender::Straighten(const uint8_t* premultiplied, uint8_t* straight, int count, bool opaque,
                             const uint16_t tint[4]) {
    const uint16_t tr = tint[0], tg = tint[1], tb = tint[2], ta = tint[3];
    const uint8_t* s = premultiplied;
    uint8_t* o = straight;
    if (opaque) {
        const uint8_t alpha = static_cast<uint8_t>((255 * ta) >> 8);
        for (int i = 0; i < count; ++i, s += 4, o += 4) {
            o[0] = static_cast<uint8_t>((s[0] * tr) >> 8);
            o[1] = static_cast<uint8_t>((s[1] * tg) >> 8);
            o[2] = static_cast<uint8_t>((s[2] * tb) >> 8);
            o[3] = alpha;
        }
        return;
    }
    const uint8_t* unpremultiply = UnpremultiplyTable();
    for (int i = 0; i < count; ++i, s += 4, o += 4) {
        const uint8_t* u = unpremultiply + s[3] * 256;
        o[0] = static_cast<uint8_t>((u[s[0]] * tr) >> 8);
        o[1] = static_cast<uint8_t>((u[s[1]] * tg) >> 8);
        o[2] = static_cast<uint8_t>((u[s[2]] * tb) >> 8);
        o[3] = static_cast<uint8_t>((s[3] * ta) >> 8);
    }
}

SpanBlender::SpanBlender(BlendMode mode) : mode(mode) {
    if (IsSeparable(mode)) table = SeparableTable(mode);
}

void SpanBlender::Blend(uint8_t* destination, const uint8_t* source, int count) const {
    switch (mode) {
        case BlendMode::DarkerColor:
            return BlendNonSeparable<BlendMode::DarkerColor>(destination, source, count);
        case BlendMode::LighterColor:
            return BlendNonSeparable<BlendMode::LighterColor>(destination, source, count);
        case BlendMode::Hue:
            return BlendNonSeparable<BlendMode::Hue>(destination, source, count);
        case BlendMode::Saturation:
            return BlendNonSeparable<BlendMode::Saturation>(destination, source, count);
        case BlendMode::Color:
            return BlendNonSeparable<BlendMode::Color>(destination, source, count);
        case BlendMode::Luminosity:
            return BlendNonSeparable<BlendMode::Luminosity>(destination, source, count);
        default:
            return BlendSeparable(mode, table, destination, source, count);
    }
}

}  // namespace tinta
