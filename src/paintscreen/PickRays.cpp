/*
 * Casts the camera's ray through a screen point, either to name the object it hits or to find a
 * texture coordinate, which PixelAtCoord turns into a pixel.
 */
#include "paintscreen/PickRays.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/render/Texture.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"

namespace tinta {

std::string NameUnder(Engine& engine, const Camera* camera, Vec2 screen) {
    if (!camera || camera->BesideView(screen)) return {};
    const auto hit = engine.GetPhysics().Raycast(camera->ScreenPointToRay(screen), pickrays::NameRayLength);
    return hit && hit->object ? hit->object->Name() : std::string();
}

Vec2 TextureCoordUnder(Engine& engine, const Camera* camera, Vec2 screen) {
    if (!camera || camera->BesideView(screen)) return {};
    const Ray ray = camera->ScreenPointToRay(screen);
    std::optional<ColliderHit> nearest;
    for (const Collider* collider : engine.GetPhysics().ActiveColliders()) {
        if (!collider->HasTextureCoords()) continue;
        const auto hit = collider->Intersect(ray, pickrays::CoordRayLength);
        // No order of the colliders is assumed, so the closest hit so far is kept; at equal
        // distances the earlier one stays.
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest ? nearest->textureCoord : Vec2{};
}

Color PixelAtCoord(const Texture& texture, Vec2 uv) {
    // With a width of 1024, u = 0.5 gives column 512, while u = 1 gives 1024, one past the last
    // column, so clamping is left to GetPixel.
    const int x = static_cast<int>(std::floor(uv.x * texture.Width()));
    const int y = static_cast<int>(std::floor(uv.y * texture.Height()));
    return texture.GetPixel(x, y);
}

}  // namespace tinta
