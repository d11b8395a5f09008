/*
 * Looks the layer name up in a fixed table and writes the result to the renderer in Start, so
 * changing the fields afterwards does not reach the renderer.
 */
#include "core/ui/TextLayer.h"

#include "core/ui/ScenePrefabs.h"
#include "platform/Engine.h"
#include "platform/render/Drawable.h"
#include "platform/scene/GameObject.h"

namespace tinta {

int TextLayer::SortingLayerNamed(std::string_view name) {
    struct Named {
        std::string_view name;
        int layer;
    };
    // Names map to the constants the sprites use, so both sort on one scale; "Default" and
    // "Background" share the rearmost layer.
    static constexpr Named table[] = {
        {"Default", layers::Background},
        {"Background", layers::Background},
        {"Content", layers::Content},
        {"Buttons", layers::Buttons},
        {"DialogShade", layers::DialogShade},
        {"Dialog", layers::Dialog},
        {"DialogButtons", layers::DialogButtons},
    };
    for (const Named& entry : table)
        if (entry.name == name) return entry.layer;
    return layers::Background;
}

void TextLayer::Start() {
    auto* renderer = Object().GetComponent<Drawable>();
    if (!renderer) return;
    renderer->sortingLayer = SortingLayerNamed(NazivLayera);
    renderer->sortingOrder = sortingOrder;
    Object().GetEngine().MarkChanged();
}

}  // namespace tinta
