#include "platform/render/internal/SpanBlender.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tinta {

namespace {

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

// The non-separable modes run four pixels at a time in float vectors (GCC's and Clang's vector
// extensions, which lower to SSE2 or NEON), channels in 8-bit steps 0 … 255. Every choice of the W3C
// definitions is a mask or a min/max, so no lane ever branches.
using F4 = float __attribute__((vector_size(16)));
using I4 = int32_t __attribute__((vector_size(16)));
using U4 = uint32_t __attribute__((vector_size(16)));

struct Rgb {
    F4 r, g, b;
};

// GCC turns only some vector selects into minps/maxps; on SSE2 they are spelled out.
#if defined(__SSE2__)
inline F4 Min(F4 a, F4 b) {
    return _mm_min_ps(a, b);
}
inline F4 Max(F4 a, F4 b) {
    return _mm_max_ps(a, b);
}
inline bool Any(I4 mask) {
    return _mm_movemask_ps(reinterpret_cast<__m128>(mask)) != 0;
}
#else
inline F4 Min(F4 a, F4 b) {
    return b < a ? b : a;
}
inline F4 Max(F4 a, F4 b) {
    return a < b ? b : a;
}
inline bool Any(I4 mask) {
    return (mask[0] | mask[1] | mask[2] | mask[3]) != 0;
}
#endif
inline F4 Min3(const Rgb& c) {
    return Min(c.r, Min(c.g, c.b));
}
inline F4 Max3(const Rgb& c) {
    return Max(c.r, Max(c.g, c.b));
}
inline F4 Select(I4 mask, F4 a, F4 b) {
    return mask ? a : b;
}
inline F4 Splat(float v) {
    return F4{v, v, v, v};
}

inline F4 Channel(U4 pixels, int shift) {
    return __builtin_convertvector(__builtin_convertvector((pixels >> shift) & 255, I4), F4);
}
inline Rgb Colours(U4 pixels) {
    return {Channel(pixels, 0), Channel(pixels, 8), Channel(pixels, 16)};
}

inline F4 Lum(const Rgb& c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}
// In hundredths of a step: the integer weights keep it exact for 8-bit channels, so Darker and
// Lighter Color pick the same side as the definition even when two luminosities tie.
inline F4 LumHundredths(const Rgb& c) {
    return 30.0f * c.r + 59.0f * c.g + 11.0f * c.b;
}

// A colour with its smallest and largest channel, which SetLum needs and SetSat knows already.
struct Spread {
    Rgb c;
    F4 lo, hi;
};

inline Spread SpreadOf(const Rgb& c) {
    return {c, Min3(c), Max3(c)};
}

// The largest channel becomes sat, the smallest 0, the middle one keeps its place between them.
// Channels are whole steps, so a non-zero range is at least 1 and a grey one scales zeros.
inline Spread SetSat(const Rgb& c, F4 sat) {
    const F4 lo = Min3(c), range = Max3(c) - lo;
    const F4 scale = sat / Max(range, Splat(1));
    return {{(c.r - lo) * scale, (c.g - lo) * scale, (c.b - lo) * scale}, Splat(0), range * scale};
}

// SetLum followed by ClipColor. Each clip scales the distance from l, which it keeps, by
// min(1, l / (l - n)) and min(1, (255 - l) / (x - l)): a factor of 1 is no clip, and the second
// tests the maximum taken before the first, like the definition. Both fold into one division; the
// shift by l - Lum(c) cancels out of both distances.
inline Rgb SetLum(const Spread& s, F4 l) {
    const F4 tiny = Splat(1e-4f);
    const F4 lum = Lum(s.c);
    const F4 below = Max(lum - s.lo, tiny), above = Max(s.hi - lum, tiny);
    const F4 k = Min(below, l) * Min(above, 255 - l) / (below * above);
    const auto clip = [&](F4 v) { return Min(Max(l + (v - lum) * k, Splat(0)), Splat(255)); };
    return {clip(s.c.r), clip(s.c.g), clip(s.c.b)};
}

template <BlendMode Mode>
[[gnu::always_inline]] inline Rgb Mix(const Rgb& cb, const Rgb& cs) {
    if constexpr (Mode == BlendMode::DarkerColor || Mode == BlendMode::LighterColor) {
        const F4 ls = LumHundredths(cs), lb = LumHundredths(cb);
        const I4 takeSource = Mode == BlendMode::DarkerColor ? ls < lb : ls > lb;
        return {Select(takeSource, cs.r, cb.r), Select(takeSource, cs.g, cb.g),
                Select(takeSource, cs.b, cb.b)};
    } else if constexpr (Mode == BlendMode::Hue) {
        return SetLum(SetSat(cs, Max3(cb) - Min3(cb)), Lum(cb));
    } else if constexpr (Mode == BlendMode::Saturation) {
        return SetLum(SetSat(cb, Max3(cs) - Min3(cs)), Lum(cb));
    } else if constexpr (Mode == BlendMode::Color) {
        return SetLum(SpreadOf(cs), Lum(cb));
    } else {
        static_assert(Mode == BlendMode::Luminosity);
        return SetLum(SpreadOf(cb), Lum(cs));
    }
}

// Four pixels mixed and laid over opaque backdrops with the source alpha a (0 … 1), rounded once to a
// step; the backdrop alpha is kept.
template <BlendMode Mode>
[[gnu::always_inline]] inline U4 MixFour(U4 backdrop, const Rgb& cs, F4 a) {
    const Rgb cb = Colours(backdrop);
    const Rgb mixed = Mix<Mode>(cb, cs);
    const auto over = [&](F4 m, F4 b) {
        return __builtin_convertvector(__builtin_convertvector(b + (m - b) * a + 0.5f, I4), U4);
    };
    return over(mixed.r, cb.r) | over(mixed.g, cb.g) << 8 | over(mixed.b, cb.b) << 16 |
           (backdrop & 0xff000000u);
}

// An opaque source under tint factors, applied while mixing instead of in a pass of its own.
struct OpaqueTint {
    Rgb scale{};                        // colour factors, 0 … 1
    F4 alpha{};                         // the one alpha every pixel gets, 0 … 1, rounded as Straighten does
    const uint16_t* factors = nullptr;  // r, g, b, a in 1/256
};

OpaqueTint MakeOpaqueTint(const uint16_t tint[4]) {
    return {{Splat(tint[0] / 256.0f), Splat(tint[1] / 256.0f), Splat(tint[2] / 256.0f)},
            Splat(static_cast<float>((255 * tint[3]) >> 8) / 255),
            tint};
}

// c · t / 256 is exact in float, so truncation drops the same fraction Straighten's shift does.
inline F4 TintChannel(F4 c, F4 t) {
    return __builtin_convertvector(__builtin_convertvector(c * t, I4), F4);
}

// Lanes whose source shows over a translucent backdrop take the exact formula; rare, since render
// targets start opaque.
[[gnu::noinline]] void CompositeLanesExactly(BlendMode mode, uint8_t* d, const uint8_t* s, U4 backdrop,
                                             I4 lanes, const OpaqueTint* tint) {
    uint8_t straight[16];
    if (tint) {
        SpanBlender::Straighten(s, straight, 4, true, tint->factors);
        s = straight;
    }
    for (int i = 0; i < 4; ++i)
        if (lanes[i]) {
            const uint32_t pixel = backdrop[i];  // clang takes no address of a vector lane
            std::memcpy(d + i * 4, &pixel, 4);
            CompositeExactly(mode, d + i * 4, s + i * 4);
        }
}

template <BlendMode Mode, bool Tinted>
[[gnu::always_inline]] inline void BlendFour(uint8_t* d, const uint8_t* s, const OpaqueTint& tint) {
    U4 backdrop, source;
    std::memcpy(&backdrop, d, sizeof backdrop);
    std::memcpy(&source, s, sizeof source);
    const Rgb cs = Colours(source);
    const U4 out = Tinted ? MixFour<Mode>(backdrop,
                                          {TintChannel(cs.r, tint.scale.r), TintChannel(cs.g, tint.scale.g),
                                           TintChannel(cs.b, tint.scale.b)},
                                          tint.alpha)
                          : MixFour<Mode>(backdrop, cs, Channel(source, 24) * (1.0f / 255));
    std::memcpy(d, &out, sizeof out);
    const I4 exact = ((backdrop >> 24) != 255) & (Tinted ? I4{-1, -1, -1, -1} : (source >> 24) != 0);
    if (Any(exact)) CompositeLanesExactly(Mode, d, s, backdrop, exact, Tinted ? &tint : nullptr);
}

template <BlendMode Mode, bool Tinted>
void BlendRun(uint8_t* destination, const uint8_t* source, int count, const OpaqueTint& tint) {
    int i = 0;
    for (; i + 4 <= count; i += 4) BlendFour<Mode, Tinted>(destination + i * 4, source + i * 4, tint);
    if (i == count) return;
    // The ragged end goes through the same path, padded with pixels that need no exact formula.
    const size_t bytes = static_cast<size_t>(count - i) * 4;
    alignas(16) uint8_t d[16], s[16] = {};
    std::memset(d, 255, sizeof d);
    std::memcpy(d, destination + i * 4, bytes);
    std::memcpy(s, source + i * 4, bytes);
    BlendFour<Mode, Tinted>(d, s, tint);
    std::memcpy(destination + i * 4, d, bytes);
}

template <BlendMode Mode>
void BlendNonSeparable(uint8_t* destination, const uint8_t* source, int count, const uint16_t* opaqueTint) {
    if (!opaqueTint) return BlendRun<Mode, false>(destination, source, count, OpaqueTint{});
    BlendRun<Mode, true>(destination, source, count, MakeOpaqueTint(opaqueTint));
}

// Tinted opaque sources for the table modes are straightened a stretch at a time.
void BlendSeparable(BlendMode mode, const uint8_t* table, uint8_t* d, const uint8_t* s, int count,
                    const uint16_t* opaqueTint) {
    if (!opaqueTint) return BlendSeparable(mode, table, d, s, count);
    constexpr int Stretch = 256;
    uint8_t straight[Stretch * 4];
    for (int start = 0; start < count; start += Stretch) {
        const int n = std::min(Stretch, count - start);
        SpanBlender::Straighten(s + start * 4, straight, n, true, opaqueTint);
        BlendSeparable(mode, table, d + start * 4, straight, n);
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

void SpanBlender::Blend(uint8_t* destination, const uint8_t* source, int count,
                        const uint16_t* opaqueTint) const {
    switch (mode) {
        case BlendMode::DarkerColor:
            return BlendNonSeparable<BlendMode::DarkerColor>(destination, source, count, opaqueTint);
        case BlendMode::LighterColor:
            return BlendNonSeparable<BlendMode::LighterColor>(destination, source, count, opaqueTint);
        case BlendMode::Hue:
            return BlendNonSeparable<BlendMode::Hue>(destination, source, count, opaqueTint);
        case BlendMode::Saturation:
            return BlendNonSeparable<BlendMode::Saturation>(destination, source, count, opaqueTint);
        case BlendMode::Color:
            return BlendNonSeparable<BlendMode::Color>(destination, source, count, opaqueTint);
        case BlendMode::Luminosity:
            return BlendNonSeparable<BlendMode::Luminosity>(destination, source, count, opaqueTint);
        default:
            return BlendSeparable(mode, table, destination, source, count, opaqueTint);
    }
}

}  // namespace tinta
