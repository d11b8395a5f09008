/*
 * Centres the plane on its object; a negative world scale passes through as a negative width or
 * height.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/scene/GameObject.h"

namespace tinta {

Rect MeshRenderer::WorldRect() const {
    const Vec3 p = Object().WorldPosition();
    const Vec3 s = Object().WorldScale();
    const float w = size.x * s.x;
    const float h = size.y * s.y;
    return {p.x - w / 2, p.y - h / 2, w, h};
}

}  // namespace tinta
