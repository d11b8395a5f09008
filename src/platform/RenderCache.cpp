/*
 * Keeps scaled images and rasterized text from frame to frame, so that unchanged content is not
 * computed again. Scaled and Text look up a key made of the inputs that shape the result, compute
 * on a miss and stamp the entry with the current frame. EndFrame, called once per frame after
 * drawing, drops entries by the age of that stamp and advances the frame counter. The references
 * handed out must not be kept past EndFrame, which may erase their entries.
 */
#include "platform/RenderCache.h"

#include <bit>
#include <functional>

#include "platform/BilinearScaler.h"
#include "platform/Texture.h"

namespace tinta {

namespace {

// Folds one value into the running hash; the shifts make the order of the values count.
inline void Mix(size_t& h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}
inline void Mix(size_t& h, float v) {
    Mix(h, static_cast<uint64_t>(std::bit_cast<uint32_t>(v)));
}
inline void Mix(size_t& h, Rect r) {
    Mix(h, r.x), Mix(h, r.y), Mix(h, r.width), Mix(h, r.height);
}

}  // namespace

RenderCache::RenderCache() = default;
RenderCache::~RenderCache() = default;

size_t RenderCache::KeyHash::operator()(const ScaleKey& key) const {
    size_t h = std::hash<const void*>{}(key.texture);
    Mix(h, key.version);
    Mix(h, key.uv);
    Mix(h, key.dest);
    // Packs two coordinates into 64 bits. The lower one goes through uint32_t, as a negative value
    // would otherwise extend its sign over the upper half.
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
    ScaleKey key{texture.get(), texture->Version(), uv, dest, window};
    auto it = scaled.find(key);
    // The key holds a bare address, which a new texture can take over once the old one is freed.
    // The weak owner tells them apart: an expired or different owner means the pixels belong to
    // another texture.
    if (it != scaled.end() && it->second.owner.lock() != texture) {
        scaled.erase(it);
        it = scaled.end();
    }
    if (it == scaled.end())
        it = scaled.emplace(key, Entry<PixelImage>{ScaleBilinear(*texture, uv, dest, window), 0, texture})
                 .first;
    it->second.lastUsed = frame;
    return it->second.value;
}

const TextImage& RenderCache::Text(const std::string& utf8, const TextStyle& style) {
    TextKey key{utf8, style.face, style.pixelSize, style.wrapWidth, style.alignment, style.lineSpacing};
    auto it = texts.find(key);
    if (it == texts.end()) {
        // The fonts and the rasterizer built on them are made on the first text miss, so a cache
        // that never draws text doesn't load them.
        if (!rasterizer) {
            fonts = std::make_unique<FontLibrary>();
            rasterizer = std::make_unique<TextRasterizer>(*fonts);
        }
        it = texts.emplace(std::move(key), Entry<TextImage>{rasterizer->Render(utf8, style), 0, {}}).first;
    }
    it->second.lastUsed = frame;
    return it->second.value;
}

void RenderCache::EndFrame() {
    // A large image not drawn this frame is a zoom or pan step gone by: keeping it would pile up
    // megabytes per frame of a gesture.
    std::erase_if(scaled, [&](const auto& e) {
        // 0 for an entry used this frame, since the counter moves on only after both sweeps. Small
        // images survive KeepFrames unused frames and go on the one after.
        const uint64_t unused = frame - e.second.lastUsed;
        return unused > KeepFrames || (unused > 0 && e.second.value.rgba.size() > LargeImageBytes);
    });
    std::erase_if(texts, [&](const auto& e) { return frame - e.second.lastUsed > KeepFrames; });
    ++frame;
}

}  // namespace tinta
