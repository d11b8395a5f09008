/*
 * Keeps an unordered list in which each drawable knows its own index, so removal needs no search.
 * Add does not test for an earlier registration; Drawable::OnEnable does that.
 */
#include "platform/render/DrawRegistry.h"

#include <memory>

#include "platform/Engine.h"
#include "platform/render/Drawable.h"

namespace tinta {

void DrawRegistry::Add(Drawable& drawable) {
    drawable.registry = this;
    drawable.registryIndex = items.size();
    items.push_back(&drawable);
    ++version;
}

void DrawRegistry::Remove(Drawable& drawable) {
    if (drawable.registry != this) return;
    // Swap-remove: the drawing order comes from sorting, not from this list.
    Drawable* last = items.back();
    // If the drawable is itself the last item, this changes nothing and pop_back drops it.
    items[drawable.registryIndex] = last;
    last->registryIndex = drawable.registryIndex;
    items.pop_back();
    drawable.registry = nullptr;
    ++version;
}

DrawRegistry& DrawRegistry::Of(Engine& engine) {
    if (auto* registry = engine.Service<DrawRegistry>()) return *registry;
    auto registry = std::make_shared<DrawRegistry>();
    engine.SetService<DrawRegistry>(registry);
    return *registry;
}

}  // namespace tinta
