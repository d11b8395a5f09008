// A pixel store with the engine's conventions: rows run bottom-up, RGBA8 or RGB8, a version that
// counts uploads so the renderer knows when to refresh what it caches.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/Math.h"
#include "platform/render/PixelImage.h"

namespace tinta {

enum class TextureFormat {
    Rgba32,  // four bytes per pixel: r, g, b, a
    Rgb24,   // three bytes per pixel: r, g, b (alpha reads as 1)
};

class Texture {
public:
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba32, bool mipmaps = false);

    int Width() const { return width; }
    int Height() const { return height; }
    TextureFormat Format() const { return format; }
    int BytesPerPixel() const { return format == TextureFormat::Rgba32 ? 4 : 3; }
    bool HasMipmaps() const { return mipmaps; }

    // Whole-image access; index = y * Width() + x with y = 0 the bottom row.
    std::vector<Color> GetPixels() const;
    std::vector<Color32> GetPixels32() const;
    // Both accept exactly Width() * Height() pixels; any other count is ignored and returns false.
    bool SetPixels(std::span<const Color> pixels);
    bool SetPixels32(std::span<const Color32> pixels);

    // One pixel; coordinates outside the image are clamped to the edge.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& c);
    // Bilinear sample at texture coordinate (u, v) in 0 … 1, clamped at the edges.
    Color GetPixelBilinear(float u, float v) const;

    // Raw bytes in the layout above, for hot paths that write in place; call Apply() afterwards.
    std::span<uint8_t> Bytes() { return bytes; }
    std::span<const uint8_t> Bytes() const { return bytes; }

    // Replaces size and contents (format becomes Rgba32 or Rgb24 as given).
    void Reinitialize(int newWidth, int newHeight, TextureFormat newFormat = TextureFormat::Rgba32);

    // Hands the pixels to the renderer: anything drawn from this texture is redrawn.
    void Apply() { wholeVersion = ++version; }
    // Hands over a change limited to the rectangle of pixels, so a renderer may refresh only that.
    void Apply(const PixelRect& changedPixels);
    uint64_t Version() const { return version; }
    // The pixels changed after version `since`, when every change since then named its rectangle
    // and is still remembered; nullopt when anything may have changed.
    std::optional<PixelRect> ChangedSince(uint64_t since) const;

    // PNG: LoadImage replaces size and contents with the decoded file and returns true; on a file that
    // fails to parse or is larger than 4096 × 4096 it returns false and the texture is unchanged. A file
    // of the texture's own size applies as a change of the pixels that differ.
    bool LoadImage(std::span<const uint8_t> png);
    std::vector<uint8_t> EncodeToPNG() const;

private:
    // The bounds of the pixels where `other` (bytes of the same size and format) differs; empty if
    // none does.
    PixelRect ChangedRect(std::span<const uint8_t> other) const;

    int width = 0;
    int height = 0;
    TextureFormat format = TextureFormat::Rgba32;
    bool mipmaps = false;
    uint64_t version = 1;
    uint64_t wholeVersion = 1;                // the last version that changed everything
    std::array<PixelRect, 8> changedRects{};  // of the latest versions, by version % 8
    std::vector<uint8_t> bytes;
};

}  // namespace tinta
