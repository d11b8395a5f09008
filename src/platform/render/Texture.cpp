/*
 * Stores an image as packed bytes, converts them to and from colours, samples them and remembers
 * which parts changed. The pixel setters and Reinitialize only touch the bytes; a caller follows
 * them with Apply, which raises the version that caches compare. LoadImage does both, comparing
 * the decoded file with the old bytes first when the shape is the same. Apply with a rectangle
 * files it in a ring of eight, from which ChangedSince builds one rectangle covering several
 * versions.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/io/Png.h"

namespace tinta {

namespace {

// Each side is widened before the multiplication, so the product is not formed in int.
size_t PixelCount(int width, int height) {
    return size_t(width) * size_t(height);
}

}  // namespace

Texture::Texture(int width, int height, TextureFormat format, bool mipmaps) : mipmaps(mipmaps) {
    Reinitialize(width, height, format);
}

std::vector<Color> Texture::GetPixels() const {
    std::vector<Color> pixels(PixelCount(width, height));
    int bpp = BytesPerPixel();
    const uint8_t* p = bytes.data();
    for (Color& c : pixels) {
        c = {ToFloat(p[0]), ToFloat(p[1]), ToFloat(p[2]), bpp == 4 ? ToFloat(p[3]) : 1.0f};
        p += bpp;
    }
    return pixels;
}

std::vector<Color32> Texture::GetPixels32() const {
    std::vector<Color32> pixels(PixelCount(width, height));
    int bpp = BytesPerPixel();
    const uint8_t* p = bytes.data();
    for (Color32& c : pixels) {
        c = {p[0], p[1], p[2], bpp == 4 ? p[3] : uint8_t(255)};
        p += bpp;
    }
    return pixels;
}

bool Texture::SetPixels(std::span<const Color> pixels) {
    if (pixels.size() != PixelCount(width, height)) return false;
    int bpp = BytesPerPixel();
    uint8_t* p = bytes.data();
    for (const Color& c : pixels) {
        p[0] = ToByte(c.r);
        p[1] = ToByte(c.g);
        p[2] = ToByte(c.b);
        if (bpp == 4) p[3] = ToByte(c.a);
        p += bpp;
    }
    return true;
}

bool Texture::SetPixels32(std::span<const Color32> pixels) {
    if (pixels.size() != PixelCount(width, height)) return false;
    int bpp = BytesPerPixel();
    uint8_t* p = bytes.data();
    for (const Color32& c : pixels) {
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        if (bpp == 4) p[3] = c.a;
        p += bpp;
    }
    return true;
}

Color Texture::GetPixel(int x, int y) const {
    // An image without pixels has a side of 0, and clamping to 0 … -1 would break std::clamp's
    // rule that the lower bound is not above the upper.
    if (bytes.empty()) return {};
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const uint8_t* p = bytes.data() + (size_t(y) * width + x) * BytesPerPixel();
    return {ToFloat(p[0]), ToFloat(p[1]), ToFloat(p[2]),
            format == TextureFormat::Rgba32 ? ToFloat(p[3]) : 1.0f};
}

void Texture::SetPixel(int x, int y, const Color& c) {
    if (bytes.empty()) return;
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    uint8_t* p = bytes.data() + (size_t(y) * width + x) * BytesPerPixel();
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    if (format == TextureFormat::Rgba32) p[3] = ToByte(c.a);
}

Color Texture::GetPixelBilinear(float u, float v) const {
    // Pixel centres sit at (i + 0.5) / width, so u = 0.5 / width returns pixel 0 exactly.
    float x = u * width - 0.5f;
    float y = v * height - 0.5f;
    // Floor, unlike a cast, also rounds down below zero: u = 0 gives x = -0.5, x0 = -1 and fx =
    // 0.5. GetPixel clamps both -1 and 0 to pixel 0, so the edge colour comes out unmixed.
    float x0 = std::floor(x);
    float y0 = std::floor(y);
    float fx = x - x0;
    float fy = y - y0;
    int ix = int(x0);
    int iy = int(y0);
    Color c00 = GetPixel(ix, iy);
    Color c10 = GetPixel(ix + 1, iy);
    Color c01 = GetPixel(ix, iy + 1);
    Color c11 = GetPixel(ix + 1, iy + 1);
    auto mix = [&](float a00, float a10, float a01, float a11) {
        float bottom = a00 + (a10 - a00) * fx;
        float top = a01 + (a11 - a01) * fx;
        return bottom + (top - bottom) * fy;
    };
    return {mix(c00.r, c10.r, c01.r, c11.r), mix(c00.g, c10.g, c01.g, c11.g), mix(c00.b, c10.b, c01.b, c11.b),
            mix(c00.a, c10.a, c01.a, c11.a)};
}

// Negative sides become 0, and the new bytes are all zero, which reads as transparent black in
// Rgba32 and opaque black in Rgb24. The version stays as it was until Apply.
void Texture::Reinitialize(int newWidth, int newHeight, TextureFormat newFormat) {
    width = std::max(newWidth, 0);
    height = std::max(newHeight, 0);
    format = newFormat;
    bytes.assign(PixelCount(width, height) * size_t(BytesPerPixel()), 0);
}

bool Texture::LoadImage(std::span<const uint8_t> png) {
    std::optional<DecodedImage> image = DecodePng(png);
    if (!image) return false;
    const TextureFormat newFormat = image->channels == 4 ? TextureFormat::Rgba32 : TextureFormat::Rgb24;
    // Loading uploads as well, so whatever shows this texture is redrawn. An image of the same size
    // (an undo step) names the rectangle it changed, so only that part is scaled again.
    const bool sameShape = image->width == width && image->height == height && newFormat == format;
    // This has to run before the move below replaces the old bytes it compares against.
    const PixelRect changed = sameShape ? ChangedRect(image->bytes) : PixelRect{};
    width = image->width;
    height = image->height;
    format = newFormat;
    bytes = std::move(image->bytes);
    if (sameShape)
        Apply(changed);
    else
        Apply();
    return true;
}

PixelRect Texture::ChangedRect(std::span<const uint8_t> other) const {
    const int bpp = BytesPerPixel();
    const size_t stride = static_cast<size_t>(width) * bpp;
    // Starts inside out, with the lower bounds at their maximum and the upper ones at 0, so the
    // first differing row sets them all through min and max.
    PixelRect changed{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        const uint8_t* a = bytes.data() + y * stride;
        const uint8_t* b = other.data() + y * stride;
        if (std::memcmp(a, b, stride) == 0) continue;
        // The row is known to differ somewhere, so both scans stop at a differing pixel without a
        // bounds check.
        int x0 = 0, x1 = width;
        while (std::memcmp(a + x0 * bpp, b + x0 * bpp, bpp) == 0) ++x0;
        while (std::memcmp(a + (x1 - 1) * bpp, b + (x1 - 1) * bpp, bpp) == 0) --x1;
        changed = {std::min(changed.x0, x0), std::min(changed.y0, y), std::max(changed.x1, x1), y + 1};
    }
    // Identical images leave the inside-out start value, which is returned as a plain empty
    // rectangle.
    return changed.Empty() ? PixelRect{} : changed;
}

void Texture::Apply(const PixelRect& changedPixels) {
    ++version;
    // The slot is chosen by the new version, so the entry from eight versions earlier is
    // overwritten. wholeVersion stays put, which keeps older rectangles usable.
    changedRects[version % changedRects.size()] = changedPixels.Intersect({0, 0, width, height});
}

std::optional<PixelRect> Texture::ChangedSince(uint64_t since) const {
    // With version 12, since = 4 needs versions 5 to 12, just the eight slots; since = 3 would
    // need version 4, whose slot 12 has taken. Versions up to wholeVersion are refused because
    // Apply without a rectangle writes no slot.
    if (since < wholeVersion || since > version || version - since > changedRects.size()) return std::nullopt;
    PixelRect all{};
    for (uint64_t v = since + 1; v <= version; ++v) {
        const PixelRect& r = changedRects[v % changedRects.size()];
        if (r.Empty()) continue;
        // The first non-empty rectangle is taken as it is, because merging it with the empty start
        // value would stretch the result to the origin.
        all = all.Empty() ? r
                          : PixelRect{std::min(all.x0, r.x0), std::min(all.y0, r.y0), std::max(all.x1, r.x1),
                                      std::max(all.y1, r.y1)};
    }
    return all;
}

std::vector<uint8_t> Texture::EncodeToPNG() const {
    return EncodePng(width, height, BytesPerPixel(), bytes);
}

}  // namespace tinta
