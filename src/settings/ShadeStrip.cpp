/*
 * Copies the tint of each shown item to its mirror copy and renders the camera again only when a
 * tint changed or nothing has been drawn yet.
 */
#include "settings/ShadeStrip.h"

#include "platform/Camera.h"
#include "platform/SoftwareRenderer.h"
#include "platform/SpriteRenderer.h"

namespace tinta {

void ShadeStrip::Render() {
    bool changed = !drawn;
    for (const Mirror& mirror : mirrors) {
        if (!mirror.shown || !mirror.copy || mirror.copy->tint == mirror.shown->tint) continue;
        mirror.copy->tint = mirror.shown->tint;
        changed = true;
    }
    if (!changed || !camera || !image) return;
    auto* renderer = GetEngine().Service<SoftwareRenderer>();
    if (!renderer) return;
    renderer->RenderCamera(GetEngine(), *camera);
    // Set only after a rendering, so a first call without a renderer is tried again.
    drawn = true;
}

}  // namespace tinta
