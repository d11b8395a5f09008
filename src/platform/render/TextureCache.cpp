/*
 * Loads resource textures on first request and shares them through a map by path. Each engine
 * holds one cache as a service, created by the first call of Textures.
 */
#include "platform/render/TextureCache.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/io/Resources.h"

namespace tinta {

std::shared_ptr<const Texture> TextureCache::Get(const std::string& path) {
    auto it = textures.find(path);
    if (it != textures.end()) return it->second;
    // Not yet delivered is not missing: the next call looks again.
    if (!resources.Ready(path + ".png")) return nullptr;
    std::shared_ptr<const Texture> texture = resources.LoadTexture(path);
    if (!texture) LogLine("texture resource missing or unreadable: " + path);
    // A failed load is stored too, as nullptr, so it is neither read nor logged again.
    textures.emplace(path, texture);
    return texture;
}

bool TextureCache::Has(const std::string& path) {
    return Get(path) != nullptr;
}

void TextureCache::ReleaseUnused() {
    // A count of 1 is the map's own reference. Entries with nullptr stay, so known failures remain
    // known.
    std::erase_if(textures, [](const auto& entry) { return entry.second && entry.second.use_count() == 1; });
}

TextureCache& Textures(Engine& engine) {
    if (auto* cache = engine.Service<TextureCache>()) return *cache;
    auto cache = std::make_shared<TextureCache>(engine.Assets());
    engine.SetService<TextureCache>(cache);
    return *cache;
}

}  // namespace tinta
