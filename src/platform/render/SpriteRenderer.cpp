/*
 * Multiplies size by the object's world scale, then steps back from its world position by the
 * pivot's share.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/scene/GameObject.h"

namespace tinta {

Rect SpriteRenderer::WorldRect() const {
    const Vec3 p = Object().WorldPosition();
    const Vec3 s = Object().WorldScale();
    const float w = size.x * s.x;
    const float h = size.y * s.y;
    return {p.x - pivot.x * w, p.y - pivot.y * h, w, h};
}

}  // namespace tinta
