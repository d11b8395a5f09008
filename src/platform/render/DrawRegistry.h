// The engine's list of drawables that are active and enabled, kept as an engine service.
#pragma once

#include <cstdint>
#include <vector>

namespace tinta {

class Drawable;
class Engine;

class DrawRegistry {
public:
    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    const std::vector<Drawable*>& Items() const { return items; }
    // Counts additions and removals, so a change of the set is seen even when its size stays.
    uint64_t Version() const { return version; }

    // The engine's registry, made on first use.
    static DrawRegistry& Of(Engine& engine);

private:
    std::vector<Drawable*> items;
    uint64_t version = 0;
};

}  // namespace tinta
