// Drawing operations on an RGBA8 target with straight alpha (a texture): clearing, plain and
// premultiplied images laid over with alpha or composited with a blend mode, and text coverage.
#pragma once

#include <optional>

#include "platform/Math.h"
#include "platform/render/BlendMode.h"
#include "platform/render/PixelImage.h"

namespace tinta {

class Texture;
struct TextImage;

class Canvas {
public:
    // The texture must be Rgba32.
    explicit Canvas(Texture& target);

    int Width() const { return width; }
    int Height() const { return height; }
    PixelRect Bounds() const { return {0, 0, width, height}; }

    // Overwrites the pixels of the rectangle.
    void Clear(PixelRect rect, const Color& color);
    // A rectangle of one colour laid over (or composited with `mode`).
    void FillRect(PixelRect rect, const Color& color, std::optional<BlendMode> mode = std::nullopt);
    // A premultiplied image with its lower-left pixel at (x, y), multiplied by tint (alpha included),
    // only inside clip.
    void DrawImage(const PixelImage& image, int x, int y, PixelRect clip, const Color& tint,
                   std::optional<BlendMode> mode = std::nullopt);
    // Text coverage in the colour, the image's lower-left pixel at (x, y).
    void DrawCoverage(const TextImage& text, int x, int y, PixelRect clip, const Color& color);

private:
    uint8_t* Pixel(int x, int y) { return bytes + (static_cast<size_t>(y) * width + x) * 4; }

    uint8_t* bytes;
    int width;
    int height;
};

}  // namespace tinta
