// Resource textures loaded once and shared: Textures(engine).Get("UI/back").
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/Texture.h"

namespace tinta {

class Engine;
class Resources;

class TextureCache {
public:
    explicit TextureCache(const Resources& resources) : resources(resources) {}

    // The texture of the resource path; a missing or broken file is logged once and gives nullptr, as
    // does a file still on its way (that one is looked for again on the next call).
    std::shared_ptr<const Texture> Get(const std::string& path);
    bool Has(const std::string& path);
    // Forgets textures nobody else holds any more.
    void ReleaseUnused();
    size_t Size() const { return textures.size(); }

private:
    const Resources& resources;
    std::unordered_map<std::string, std::shared_ptr<const Texture>> textures;  // nullptr = missing
};

// The engine's texture cache, made on first use.
TextureCache& Textures(Engine& engine);

}  // namespace tinta
