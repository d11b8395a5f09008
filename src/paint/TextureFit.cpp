/*
 * Brings a texture to four bytes per pixel and then, if its size differs, to a given size by
 * bilinear sampling. ResampleTo calls ConvertToRgba first, because its loops step through the
 * source four bytes at a time. The new pixels are built in a separate buffer while the source is
 * still being read, and they replace the texture's contents only at the end.
 */
#include "paint/TextureFit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/Texture.h"

namespace tinta {

void ConvertToRgba(Texture& texture) {
    if (texture.Format() == TextureFormat::Rgba32) return;
    // The pixels are taken out before Reinitialize changes the format, then written back in the
    // new one.
    const std::vector<Color32> pixels = texture.GetPixels32();
    texture.Reinitialize(texture.Width(), texture.Height(), TextureFormat::Rgba32);
    texture.SetPixels32(pixels);
}

void ResampleTo(Texture& texture, int width, int height) {
    ConvertToRgba(texture);
    if (texture.Width() == width && texture.Height() == height) return;
    const int sw = texture.Width();
    const int sh = texture.Height();
    // Filled with 255, so a source with a zero side gives an opaque white result. The cast makes
    // the whole product size_t rather than int.
    std::vector<uint8_t> out(static_cast<size_t>(width) * height * 4, 255);
    if (sw > 0 && sh > 0) {
        const uint8_t* src = texture.Bytes().data();
        auto axis = [](int dst, int size, int srcSize, int& i0, int& i1, float& t) {
            // Maps pixel centres to pixel centres. From 4 pixels to 2, dst 0 gives 0.5 * 4 / 2 -
            // 0.5 = 0.5, an even mix of pixels 0 and 1. From 2 to 4, dst 0 gives -0.25, which the
            // clamp moves to 0.
            const float s = (dst + 0.5f) * srcSize / size - 0.5f;
            const float c = std::clamp(s, 0.0f, static_cast<float>(srcSize - 1));
            i0 = static_cast<int>(std::floor(c));
            // On the last pixel both indices are the same, so nothing is read past the edge.
            i1 = std::min(i0 + 1, srcSize - 1);
            t = c - i0;
        };
        for (int y = 0; y < height; ++y) {
            int y0, y1;
            float ty;
            axis(y, height, sh, y0, y1, ty);
            for (int x = 0; x < width; ++x) {
                int x0, x1;
                float tx;
                axis(x, width, sw, x0, x1, tx);
                const uint8_t* a = src + (static_cast<size_t>(y0) * sw + x0) * 4;
                const uint8_t* b = src + (static_cast<size_t>(y0) * sw + x1) * 4;
                const uint8_t* c = src + (static_cast<size_t>(y1) * sw + x0) * 4;
                const uint8_t* d = src + (static_cast<size_t>(y1) * sw + x1) * 4;
                uint8_t* o = out.data() + (static_cast<size_t>(y) * width + x) * 4;
                for (int k = 0; k < 4; ++k) {
                    const float top = a[k] + (b[k] - a[k]) * tx;
                    const float bottom = c[k] + (d[k] - c[k]) * tx;
                    // A mix of bytes stays within 0 to 255, so the rounded value fits. Alpha is
                    // blended like the colours.
                    o[k] = static_cast<uint8_t>(std::lround(top + (bottom - top) * ty));
                }
            }
        }
    }
    // Only now may the texture change: src pointed into its bytes until the loops were done.
    texture.Reinitialize(width, height, TextureFormat::Rgba32);
    std::copy(out.begin(), out.end(), texture.Bytes().begin());
    texture.Apply();
}

}  // namespace tinta
