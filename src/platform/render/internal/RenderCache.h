// What the renderer keeps between frames: scaled images of textures and rasterised texts, each
// dropped after it went unused for a number of drawn frames.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/Math.h"
#include "platform/render/PixelImage.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextRasterizer.h"

namespace tinta {

class Texture;

class RenderCache {
public:
    RenderCache();
    ~RenderCache();

    // The uv region of the texture scaled onto dest (pixels), the window's pixels only.
    const PixelImage& Scaled(const std::shared_ptr<const Texture>& texture, Rect uv, Rect dest,
                             PixelRect window);
    // The text rasterised in the style; fonts load on the first text.
    const TextImage& Text(const std::string& utf8, const TextStyle& style);

    // Ages the entries: call once per drawn frame.
    void EndFrame();
    size_t ScaledCount() const { return scaled.size(); }

private:
    struct ScaleKey {
        const Texture* texture = nullptr;
        Rect uv{};
        Rect dest{};
        PixelRect window{};
        bool operator==(const ScaleKey&) const = default;
    };
    struct TextKey {
        std::string text;
        FontFace face = FontFace::Latin;
        int pixelSize = 0;
        int wrapWidth = 0;
        TextAlignment alignment = TextAlignment::Left;
        float lineSpacing = 1;
        bool operator==(const TextKey&) const = default;
    };
    struct KeyHash {
        size_t operator()(const ScaleKey& key) const;
        size_t operator()(const TextKey& key) const;
    };
    template <class T>
    struct Entry {
        T value;
        uint64_t version = 0;  // of the texture the value shows
        int textureWidth = 0;
        int textureHeight = 0;
        uint64_t lastUsed = 0;
        // A texture freed and another made at its address must not hit the old entry.
        std::weak_ptr<const Texture> owner;
    };
    static void Rescale(PixelImage& image, const Texture& texture, Rect uv, Rect dest, PixelRect window,
                        PixelRect texels);

    static constexpr uint64_t KeepFrames = 30;              // drawn frames an unused entry survives
    static constexpr size_t LargeImageBytes = 1024 * 1024;  // larger ones survive only while drawn

    std::unordered_map<ScaleKey, Entry<PixelImage>, KeyHash> scaled;
    std::unordered_map<TextKey, Entry<TextImage>, KeyHash> texts;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<TextRasterizer> rasterizer;
    uint64_t frame = 0;
};

}  // namespace tinta
