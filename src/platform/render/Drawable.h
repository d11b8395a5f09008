// The base of everything the renderer draws: sorting keys and registration with the engine's draw
// list while the component is active and enabled.
#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

namespace tinta {

class DrawRegistry;

class Drawable : public Component {
public:
    int sortingLayer = 0;  // drawn in increasing layer, then order, then far to near
    int sortingOrder = 0;

    Drawable();
    ~Drawable() override;

    // Creation order, the last tie-breaker of the drawing order.
    uint64_t Sequence() const { return sequence; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class DrawRegistry;
    DrawRegistry* registry = nullptr;  // set while registered
    size_t registryIndex = 0;
    uint64_t sequence = 0;
};

}  // namespace tinta
