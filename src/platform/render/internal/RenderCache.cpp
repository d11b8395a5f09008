/*
 * Keeps scaled textures and rendered texts between frames, so unchanged content is not computed
 * again. Scaled looks up an image by texture, region, destination and window; when the texture's
 * version has moved on, it refreshes the stored image in place, only partly if the texture can
 * name the changed pixels. Text does the same lookup without versions, since its key holds
 * everything that is compared. Both stamp the entry with the current frame, and EndFrame, called
 * once after drawing, drops stale entries by that stamp.
 */
#include "platform/render/internal/RenderCache.h"

#include <cstring>
#include <functional>

#include "platform/FloatBits.h"
#include "platform/render/Texture.h"
#include "platform/render/internal/BilinearScaler.h"

namespace tinta {

namespace {

// Folds one value into the running hash; the shifts make the result depend on the order, so
// swapped coordinates do not simply cancel out.
inline void Mix(size_t& h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}
inline void Mix(size_t& h, float v) {
    Mix(h, static_cast<uint64_t>(FloatBits(v)));
}
inline void Mix(size_t& h, Rect r) {
    Mix(h, r.x), Mix(h, r.y), Mix(h, r.width), Mix(h, r.height);
}

}  // namespace

RenderCache::RenderCache() = default;
RenderCache::~RenderCache() = default;

size_t RenderCache::KeyHash::operator()(const ScaleKey& key) const {
    size_t h = std::hash<const void*>{}(key.texture);
    Mix(h, key.uv);
    Mix(h, key.dest);
    // The lower half goes through uint32_t because a negative y0 would otherwise be sign-extended
    // and overwrite the bits of x0.
    Mix(h, static_cast<uint64_t>(key.window.x0) << 32 | static_cast<uint32_t>(key.window.y0));
    Mix(h, static_cast<uint64_t>(key.window.x1) << 32 | static_cast<uint32_t>(key.window.y1));
    return h;
}

size_t RenderCache::KeyHash::operator()(const TextKey& key) const {
    size_t h = std::hash<std::string>{}(key.text);
    Mix(h, static_cast<uint64_t>(key.face));
    Mix(h, static_cast<uint64_t>(key.pixelSize) << 32 | static_cast<uint32_t>(key.wrapWidth));
    Mix(h, static_cast<uint64_t>(key.alignment));
    Mix(h, key.lineSpacing);
    return h;
}

const PixelImage& RenderCache::Scaled(const std::shared_ptr<const Texture>& texture, Rect uv, Rect dest,
                                      PixelRect window) {
    ScaleKey key{texture.get(), uv, dest, window};
    auto it = scaled.find(key);
    // The key holds a bare address, which a new texture may receive after the old one is gone. The
    // owner reference tells the two apart without keeping the texture alive.
    if (it != scaled.end() && it->second.owner.lock() != texture) {
        scaled.erase(it);
        it = scaled.end();
    }
    if (it == scaled.end()) {
        it =
            scaled
                .emplace(key, Entry<PixelImage>{ScaleBilinear(*texture, uv, dest, window), texture->Version(),
                                                texture->Width(), texture->Height(), 0, texture})
                .first;
    } else if (Entry<PixelImage>& e = it->second; e.version != texture->Version()) {
        // Changed rectangles are only meaningful while the size is the same; after a resize the
        // whole image is scaled again.
        const std::optional<PixelRect> changed =
            e.textureWidth == texture->Width() && e.textureHeight == texture->Height()
                ? texture->ChangedSince(e.version)
                : std::nullopt;
        if (changed)
            Rescale(e.value, *texture, uv, dest, window, *changed);
        else
            ScaleBilinear(*texture, uv, dest, window, e.value);
        e.version = texture->Version();
        e.textureWidth = texture->Width(), e.textureHeight = texture->Height();
    }
    // The stamp protects the entry from the next EndFrame; the returned reference is valid only
    // while the entry exists.
    it->second.lastUsed = frame;
    return it->second.value;
}

// A fill changes a small part of a page: only the pixels that sample it are scaled again.
void RenderCache::Rescale(PixelImage& image, const Texture& texture, Rect uv, Rect dest, PixelRect window,
                          PixelRect texels) {
    const PixelRect part = AffectedWindow(texture, uv, dest, window, texels);
    if (part.Empty()) return;
    // Passing the full dest with a smaller window gives the same taps as the full scaling, so the
    // patch joins its surroundings without a seam.
    const PixelImage fresh = ScaleBilinear(texture, uv, dest, part);
    const size_t rowBytes = static_cast<size_t>(fresh.width) * 4;
    for (int y = 0; y < fresh.height; ++y)
        std::memcpy(
            image.rgba.data() +
                (static_cast<size_t>(part.y0 - window.y0 + y) * image.width + (part.x0 - window.x0)) * 4,
            fresh.Row(y), rowBytes);
    // A translucent patch settles the flag at once. An opaque patch may have covered the last
    // translucent pixels, so an image marked translucent is scanned again; if both are opaque,
    // nothing changes.
    if (!fresh.opaque) {
        image.opaque = false;
    } else if (!image.opaque) {
        uint8_t alpha = 255;
        for (size_t i = 3; i < image.rgba.size(); i += 4) alpha &= image.rgba[i];
        image.opaque = alpha == 255;
    }
}

const TextImage& RenderCache::Text(const std::string& utf8, const TextStyle& style) {
    TextKey key{utf8, style.face, style.pixelSize, style.wrapWidth, style.alignment, style.lineSpacing};
    auto it = texts.find(key);
    if (it == texts.end()) {
        // Fonts are set up at the first text that is not cached. The library comes first because
        // the rasterizer is built on it.
        if (!rasterizer) {
            fonts = std::make_unique<FontLibrary>();
            rasterizer = std::make_unique<TextRasterizer>(*fonts);
        }
        it = texts.emplace(std::move(key), Entry<TextImage>{rasterizer->Render(utf8, style), 0, 0, 0, 0, {}})
                 .first;
    }
    it->second.lastUsed = frame;
    return it->second.value;
}

void RenderCache::EndFrame() {
    // A large image not drawn this frame is a zoom or pan step gone by: keeping it would pile up
    // megabytes per frame of a gesture.
    std::erase_if(scaled, [&](const auto& e) {
        // This is 0 for an entry drawn in the frame now ending. A large image drawn in frame 7
        // survives that frame's end and is dropped at the end of frame 8 if not drawn again; a
        // small one lasts until KeepFrames is exceeded.
        const uint64_t unused = frame - e.second.lastUsed;
        return unused > KeepFrames || (unused > 0 && e.second.value.rgba.size() > LargeImageBytes);
    });
    std::erase_if(texts, [&](const auto& e) { return frame - e.second.lastUsed > KeepFrames; });
    // Advancing comes last, so the ages above are measured against the frame that was just drawn.
    ++frame;
}

}  // namespace tinta
