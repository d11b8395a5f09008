/*
 * Draws rectangles, images and text coverage straight into a texture's 8-bit RGBA pixels. Each
 * drawing method first clips its area to the canvas, so the loops need no bounds checks. Normal
 * blending goes pixel by pixel through Over, which takes a premultiplied source and a
 * straight-alpha destination; other modes go row by row to SpanBlender. The canvas holds a raw
 * pointer and the size read at construction, so the texture must outlive it and its bytes must not
 * move.
 */
#include "platform/render/Canvas.h"

#include <cstring>
#include <memory>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/render/internal/SpanBlender.h"
#include "platform/text/TextRasterizer.h"

namespace tinta {

namespace {

// Rounded division by 255 without a divide, for products up to 255 * 255: 127 gives 0, 128 gives 1
// and 65025 gives 255.
inline uint32_t Div255(uint32_t v) {
    return ((v + 128) * 257) >> 16;
}

// Translucent over translucent: premultiply the destination, add, divide by the new alpha.
[[gnu::noinline]] void OverTranslucent(uint8_t* d, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    // wd is the share of the destination that still shows. Half red (128, 0, 0, 128) over straight
    // blue (0, 0, 255, 128) gives wd = 64 and oa = 192, and the pixel becomes (170, 0, 85, 192).
    // Adding oa / 2 rounds the division.
    const uint32_t wd = Div255(d[3] * (255 - a));
    const uint32_t oa = a + wd;
    if (oa == 0) return;
    d[0] = static_cast<uint8_t>(std::min<uint32_t>(255, (r * 255 + d[0] * wd + oa / 2) / oa));
    d[1] = static_cast<uint8_t>(std::min<uint32_t>(255, (g * 255 + d[1] * wd + oa / 2) / oa));
    d[2] = static_cast<uint8_t>(std::min<uint32_t>(255, (b * 255 + d[2] * wd + oa / 2) / oa));
    d[3] = static_cast<uint8_t>(oa);
}

// Lays premultiplied (r, g, b, a) over a straight-alpha destination pixel. Premultiplied channels
// never exceed their alpha, so over an opaque pixel the sums stay within 255.
inline void Over(uint8_t* d, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    if (a == 0) return;
    if (a == 255) {
        d[0] = static_cast<uint8_t>(r), d[1] = static_cast<uint8_t>(g), d[2] = static_cast<uint8_t>(b),
        d[3] = 255;
        return;
    }
    if (d[3] != 255) return OverTranslucent(d, r, g, b, a);
    // The destination is opaque from here on, so its alpha stays 255 and needs no write.
    const uint32_t k = 255 - a;
    d[0] = static_cast<uint8_t>(r + Div255(d[0] * k));
    d[1] = static_cast<uint8_t>(g + Div255(d[1] * k));
    d[2] = static_cast<uint8_t>(b + Div255(d[2] * k));
}

}  // namespace

Canvas::Canvas(Texture& target)
    : bytes(target.Bytes().data()), width(target.Width()), height(target.Height()) {}

// Replaces the pixels, alpha included, instead of blending. For an opaque colour the two are the
// same, which is why FillRect can hand over to it.
void Canvas::Clear(PixelRect rect, const Color& color) {
    rect = rect.Intersect(Bounds());
    if (rect.Empty()) return;
    const Color32 c = ToColor32(color);
    uint8_t* first = Pixel(rect.x0, rect.y0);
    for (int x = 0; x < rect.Width(); ++x) std::memcpy(first + x * 4, &c, 4);
    for (int y = rect.y0 + 1; y < rect.y1; ++y) std::memcpy(Pixel(rect.x0, y), first, rect.Width() * 4);
}

void Canvas::FillRect(PixelRect rect, const Color& color, std::optional<BlendMode> mode) {
    rect = rect.Intersect(Bounds());
    if (rect.Empty()) return;
    const Color32 c = ToColor32(color);
    if (mode && *mode != BlendMode::Normal) {
        const SpanBlender blender(*mode);
        // One row of the straight-alpha colour is built once and serves as the source for each
        // line.
        std::vector<Color32> row(static_cast<size_t>(rect.Width()), c);
        for (int y = rect.y0; y < rect.y1; ++y)
            blender.Blend(Pixel(rect.x0, y), reinterpret_cast<const uint8_t*>(row.data()), rect.Width());
        return;
    }
    if (c.a == 255) {
        Clear(rect, color);
        return;
    }
    // Over expects premultiplied channels; the colour is constant, so this is done once, outside
    // the loops.
    const uint32_t r = Div255(c.r * c.a), g = Div255(c.g * c.a), b = Div255(c.b * c.a);
    for (int y = rect.y0; y < rect.y1; ++y) {
        uint8_t* d = Pixel(rect.x0, y);
        for (int x = rect.x0; x < rect.x1; ++x, d += 4) Over(d, r, g, b, c.a);
    }
}

void Canvas::DrawImage(const PixelImage& image, int x, int y, PixelRect clip, const Color& tint,
                       std::optional<BlendMode> mode) {
    // The area is in canvas coordinates, and the loops subtract x and y to get back into the
    // image. An image at x = -10 is read from its column 10 on.
    const PixelRect area =
        PixelRect{x, y, x + image.width, y + image.height}.Intersect(clip).Intersect(Bounds());
    if (area.Empty()) return;
    // Tint factors in 1/256, alpha folded into the colour factors for premultiplied pixels.
    const uint32_t ta =
        std::min<uint32_t>(256, static_cast<uint32_t>(std::lround(std::clamp(tint.a, 0.0f, 1.0f) * 256)));
    if (ta == 0) return;
    const auto factor = [](float v) {
        return std::min<uint32_t>(256, static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 256)));
    };
    const uint32_t tr = factor(tint.r), tg = factor(tint.g), tb = factor(tint.b);
    const bool plainTint = tr == 256 && tg == 256 && tb == 256 && ta == 256;
    const int count = area.Width();

    if (mode && *mode != BlendMode::Normal) {
        const SpanBlender blender(*mode);
        // A full factor is 256, which doesn't fit in a byte.
        const uint16_t factors[4] = {static_cast<uint16_t>(tr), static_cast<uint16_t>(tg),
                                     static_cast<uint16_t>(tb), static_cast<uint16_t>(ta)};
        // At full alpha, premultiplied and straight colours are equal, so these rows can skip
        // Straighten.
        if (image.opaque) {
            for (int row = area.y0; row < area.y1; ++row)
                blender.Blend(Pixel(area.x0, row), image.Row(row - y) + (area.x0 - x) * 4, count,
                              plainTint ? nullptr : factors);
            return;
        }
        // Translucent rows are converted to straight alpha in this buffer first. The tint is
        // applied there, so Blend gets no factors and doesn't tint twice.
        std::vector<uint8_t> straight(static_cast<size_t>(count) * 4);
        for (int row = area.y0; row < area.y1; ++row) {
            SpanBlender::Straighten(image.Row(row - y) + (area.x0 - x) * 4, straight.data(), count, false,
                                    factors);
            blender.Blend(Pixel(area.x0, row), straight.data(), count);
        }
        return;
    }

    // Tinted channels in one rounding, so the colour stays within a step of the exact product.
    const uint32_t kr = tr * ta, kg = tg * ta, kb = tb * ta, ka = 256 * ta;
    for (int row = area.y0; row < area.y1; ++row) {
        const uint8_t* s = image.Row(row - y) + (area.x0 - x) * 4;
        uint8_t* d = Pixel(area.x0, row);
        // An opaque, untinted image hides what is below, so whole rows can be copied.
        if (plainTint && image.opaque) {
            std::memcpy(d, s, static_cast<size_t>(count) * 4);
            continue;
        }
        if (plainTint) {
            for (int i = 0; i < count; ++i, s += 4, d += 4) Over(d, s[0], s[1], s[2], s[3]);
            continue;
        }
        for (int i = 0; i < count; ++i, s += 4, d += 4)
            Over(d, (s[0] * kr + 32768) >> 16, (s[1] * kg + 32768) >> 16, (s[2] * kb + 32768) >> 16,
                 (s[3] * ka + 32768) >> 16);
    }
}

void Canvas::DrawCoverage(const TextImage& text, int x, int y, PixelRect clip, const Color& color) {
    const PixelRect area =
        PixelRect{x, y, x + text.width, y + text.height}.Intersect(clip).Intersect(Bounds());
    if (area.Empty()) return;
    const Color32 c = ToColor32(color);
    if (c.a == 0) return;
    for (int row = area.y0; row < area.y1; ++row) {
        // Coverage is one byte per pixel, with rows packed at the text's width.
        const uint8_t* s = text.coverage.data() + static_cast<size_t>(row - y) * text.width + (area.x0 - x);
        uint8_t* d = Pixel(area.x0, row);
        for (int i = area.x0; i < area.x1; ++i, ++s, d += 4) {
            if (*s == 0) continue;
            // Coverage scales the colour's alpha, 128 of each giving 64. The channels are then
            // multiplied by this result, not by c.a, so they are premultiplied for Over.
            const uint32_t a = Div255(*s * c.a);
            Over(d, Div255(c.r * a), Div255(c.g * a), Div255(c.b * a), a);
        }
    }
}

}  // namespace tinta
