/*
 * Copies the shown tints onto the off-screen sprites and renders them once if a tint differed or
 * nothing has been drawn yet.
 */
#include "paintscreen/ShadeStrip.h"

#include "platform/render/SoftwareRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Camera.h"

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
    // Set only after a render, so until the first one happens each call tries again.
    drawn = true;
}

}  // namespace tinta
