/*
 * Gives the object's Drawable its sorting layer and order once, at Start, by looking up the
 * layer's name in a fixed table. Objects without a Drawable are left alone.
 */
#include "settings/TextLayer.h"

#include "platform/Drawable.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "scenes/ScenePrefabs.h"

namespace tinta {

// The name must match exactly, including case. An unknown or empty name gives the background
// layer, the same as "Default".
int TextLayer::SortingLayerNamed(std::string_view name) {
    struct Named {
        std::string_view name;
        int layer;
    };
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
