/*
 * Decodes a PNG into a temporary texture and shrinks it by block averaging: an output pixel is the
 * mean of a factor by factor block, channel by channel. LoadThumbnail hands its decoded texture to
 * ReduceTexture, which keeps the source's format.
 */
#include "gallery/Thumbnail.h"

#include <algorithm>

#include "platform/render/Texture.h"

namespace tinta {

std::unique_ptr<Texture> ReduceTexture(const Texture& source, int maxEdge) {
    const int longest = std::max(source.Width(), source.Height());
    // Rounded up so the longest edge fits: with maxEdge 256, 1024 gives 4 and 1025 gives 5, so 205
    // pixels. Source columns and rows past the last whole block are left out.
    const int factor = std::max(1, (longest + maxEdge - 1) / std::max(1, maxEdge));
    const int width = std::max(1, source.Width() / factor);
    const int height = std::max(1, source.Height() / factor);
    const int channels = source.BytesPerPixel();
    auto reduced = std::make_unique<Texture>(width, height, source.Format());
    std::span<const uint8_t> in = source.Bytes();
    std::span<uint8_t> out = reduced->Bytes();
    const int area = factor * factor;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c) {
                int sum = 0;
                for (int dy = 0; dy < factor; ++dy) {
                    const size_t row = size_t(y * factor + dy) * source.Width();
                    for (int dx = 0; dx < factor; ++dx) sum += in[(row + x * factor + dx) * channels + c];
                }
                // Adding half the area rounds to nearest: a sum of 6 over area 4 gives (6 + 2) / 4
                // = 2, not 1.
                out[(size_t(y) * width + x) * channels + c] = static_cast<uint8_t>((sum + area / 2) / area);
            }
    reduced->Apply();
    return reduced;
}

std::unique_ptr<Texture> LoadThumbnail(std::span<const uint8_t> png, int maxEdge) {
    // Created small and RGB; decoding gives it the file's own size and channels.
    Texture decoded(512, 512, TextureFormat::Rgb24);
    if (!decoded.LoadImage(png)) return nullptr;
    return ReduceTexture(decoded, maxEdge);
}

}  // namespace tinta
