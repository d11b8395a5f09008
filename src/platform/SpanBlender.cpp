// GCC vectorises the select-only float loops below only when it may assume that comparisons do not
// trap and with its full cost model; the whole file, headers included, so inlining is not blocked.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("O3", "no-trapping-math")
#endif

#include "platform/SpanBlender.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>

namespace tinta {

namespace {

constexpr int Block = SpanBlender::BlockPixels;

// v / 255 rounded, for v ≤ 255 * 255, in 16-bit steps so eight channels go in one vector.
inline uint16_t Div255(uint16_t v) {
    const uint16_t t = static_cast<uint16_t>(v + 128);
    return static_cast<uint16_t>((t + (t >> 8)) >> 8);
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

void MixSeparable(const uint8_t* backdrop, const uint8_t* source, uint8_t* mixed, const uint8_t* table) {
    for (int i = 0; i < Block * 4; i += 4) {
        mixed[i] = table[backdrop[i] * 256 + source[i]];
        mixed[i + 1] = table[backdrop[i + 1] * 256 + source[i + 1]];
        mixed[i + 2] = table[backdrop[i + 2] * 256 + source[i + 2]];
    }
}

// One block's colour channels as floats 0 … 1, a plane per channel.
struct Planes {
    float r[Block];
    float g[Block];
    float b[Block];
};

void ToPlanes(const uint8_t* pixels, Planes& p) {
    for (int i = 0; i < Block; ++i) {
        p.r[i] = pixels[i * 4] * (1.0f / 255);
        p.g[i] = pixels[i * 4 + 1] * (1.0f / 255);
        p.b[i] = pixels[i * 4 + 2] * (1.0f / 255);
    }
}

// The non-separable helpers of the W3C definitions, written without branches: both sides of every
// choice are computed and one is selected, which is what lets the block loops vectorise.
inline float Lum(float r, float g, float b) {
    return 0.3f * r + 0.59f * g + 0.11f * b;
}
inline float Min3(float a, float b, float c) {
    return std::min(a, std::min(b, c));
}
inline float Max3(float a, float b, float c) {
    return std::max(a, std::max(b, c));
}
inline float Sat(float r, float g, float b) {
    return Max3(r, g, b) - Min3(r, g, b);
}

// Both clips of ClipColor scale the distance from the luminosity (which they keep), so they fold
// into one factor; like the definition, the second clip tests the maximum taken before the first.
inline void ClipColor(float& r, float& g, float& b) {
    constexpr float Tiny = 1e-6f;
    const float l = Lum(r, g, b);
    const float n = Min3(r, g, b);
    const float x = Max3(r, g, b);
    const float below = l - n;
    const float above = x - l;
    const float lowScale = l / std::max(below, Tiny);
    const float highScale = (1 - l) / std::max(above, Tiny);
    const float k = (n < 0 && below > Tiny ? lowScale : 1.0f) * (x > 1 && above > Tiny ? highScale : 1.0f);
    r = std::clamp(l + (r - l) * k, 0.0f, 1.0f);
    g = std::clamp(l + (g - l) * k, 0.0f, 1.0f);
    b = std::clamp(l + (b - l) * k, 0.0f, 1.0f);
}

inline void SetLum(float& r, float& g, float& b, float l) {
    const float d = l - Lum(r, g, b);
    r += d, g += d, b += d;
    ClipColor(r, g, b);
}

// The largest channel becomes s, the smallest 0 and the middle one keeps its place between them.
inline void SetSat(float& r, float& g, float& b, float s) {
    const float lo = Min3(r, g, b);
    const float range = Max3(r, g, b) - lo;
    const float scale = s / std::max(range, 1e-30f);
    const float k = range > 0 ? scale : 0.0f;
    r = (r - lo) * k, g = (g - lo) * k, b = (b - lo) * k;
}

template <BlendMode Mode>
void MixNonSeparable(const uint8_t* backdrop, const uint8_t* source, uint8_t* mixed, const uint8_t*) {
    Planes cb, cs;
    ToPlanes(backdrop, cb);
    ToPlanes(source, cs);
    Planes out;
    for (int i = 0; i < Block; ++i) {
        const float br = cb.r[i], bg = cb.g[i], bb = cb.b[i];
        const float sr = cs.r[i], sg = cs.g[i], sb = cs.b[i];
        float r, g, b;
        if constexpr (Mode == BlendMode::DarkerColor || Mode == BlendMode::LighterColor) {
            const float ls = Lum(sr, sg, sb);
            const float lb = Lum(br, bg, bb);
            const bool takeSource = Mode == BlendMode::DarkerColor ? ls < lb : ls > lb;
            r = takeSource ? sr : br, g = takeSource ? sg : bg, b = takeSource ? sb : bb;
        } else if constexpr (Mode == BlendMode::Hue) {
            r = sr, g = sg, b = sb;
            SetSat(r, g, b, Sat(br, bg, bb));
            SetLum(r, g, b, Lum(br, bg, bb));
        } else if constexpr (Mode == BlendMode::Saturation) {
            r = br, g = bg, b = bb;
            SetSat(r, g, b, Sat(sr, sg, sb));
            SetLum(r, g, b, Lum(br, bg, bb));
        } else if constexpr (Mode == BlendMode::Color) {
            r = sr, g = sg, b = sb;
            SetLum(r, g, b, Lum(br, bg, bb));
        } else {
            static_assert(Mode == BlendMode::Luminosity);
            r = br, g = bg, b = bb;
            SetLum(r, g, b, Lum(sr, sg, sb));
        }
        out.r[i] = r, out.g[i] = g, out.b[i] = b;
    }
    for (int i = 0; i < Block; ++i) {
        mixed[i * 4] = ToFixed(out.r[i]);
        mixed[i * 4 + 1] = ToFixed(out.g[i]);
        mixed[i * 4 + 2] = ToFixed(out.b[i]);
        mixed[i * 4 + 3] = 255;
    }
}

// Over an opaque backdrop the mixed colour is laid on with the source alpha; the result is written
// over the mixed colour.
void LayOver(const uint8_t* backdrop, const uint8_t* source, uint8_t* mixed) {
    for (int i = 0; i < Block; ++i) {
        const uint16_t a = source[i * 4 + 3];
        const uint16_t k = static_cast<uint16_t>(255 - a);
        for (int c = 0; c < 3; ++c)
            mixed[i * 4 + c] = static_cast<uint8_t>(
                Div255(static_cast<uint16_t>(mixed[i * 4 + c] * a + backdrop[i * 4 + c] * k)));
        mixed[i * 4 + 3] = backdrop[i * 4 + 3];
    }
}

bool AllOpaque(const uint8_t* pixels) {
    uint8_t alpha = 255;
    for (int i = 0; i < Block; ++i) alpha &= pixels[i * 4 + 3];
    return alpha == 255;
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
    switch (mode) {
        case BlendMode::DarkerColor:
            mix = MixNonSeparable<BlendMode::DarkerColor>;
            break;
        case BlendMode::LighterColor:
            mix = MixNonSeparable<BlendMode::LighterColor>;
            break;
        case BlendMode::Hue:
            mix = MixNonSeparable<BlendMode::Hue>;
            break;
        case BlendMode::Saturation:
            mix = MixNonSeparable<BlendMode::Saturation>;
            break;
        case BlendMode::Color:
            mix = MixNonSeparable<BlendMode::Color>;
            break;
        case BlendMode::Luminosity:
            mix = MixNonSeparable<BlendMode::Luminosity>;
            break;
        default:
            table = SeparableTable(IsSeparable(mode) ? mode : BlendMode::Normal);
            mix = MixSeparable;
            break;
    }
}

void SpanBlender::Blend(uint8_t* destination, const uint8_t* source, int count) const {
    alignas(16) uint8_t backdrop[Block * 4];
    alignas(16) uint8_t src[Block * 4];
    alignas(16) uint8_t mixed[Block * 4];
    for (int start = 0; start < count; start += Block) {
        const int n = std::min(Block, count - start);
        const size_t bytes = static_cast<size_t>(n) * 4;
        uint8_t* d = destination + static_cast<size_t>(start) * 4;
        const uint8_t* s = source + static_cast<size_t>(start) * 4;
        if (n == Block) {
            // Whole blocks copy with a constant size, which compiles to a few vector moves.
            std::memcpy(backdrop, d, sizeof backdrop);
            std::memcpy(src, s, sizeof src);
        } else {
            std::memset(backdrop, 0, sizeof backdrop);
            std::memset(src, 0, sizeof src);
            std::memcpy(backdrop, d, bytes);
            std::memcpy(src, s, bytes);
        }
        mix(backdrop, src, mixed, table);
        LayOver(backdrop, src, mixed);
        if (!AllOpaque(backdrop))
            for (int i = 0; i < n; ++i) {
                if (backdrop[i * 4 + 3] == 255 || src[i * 4 + 3] == 0) continue;
                const uint8_t* b = backdrop + i * 4;
                const uint8_t* c = src + i * 4;
                const Color32 out = ToColor32(Composite(mode, ToColor(Color32{b[0], b[1], b[2], b[3]}),
                                                        ToColor(Color32{c[0], c[1], c[2], c[3]})));
                std::memcpy(mixed + i * 4, &out, 4);
            }
        if (n == Block)
            std::memcpy(d, mixed, sizeof mixed);
        else
            std::memcpy(d, mixed, bytes);
    }
}

}  // namespace tinta
