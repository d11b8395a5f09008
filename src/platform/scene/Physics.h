// Ray casts against the enabled colliders of active objects.
#pragma once

#include <optional>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/Camera.h"

namespace tinta {

class Collider;
class GameObject;

struct RaycastHit {
    GameObject* object = nullptr;
    Collider* collider = nullptr;
    float distance = 0;  // world units along the ray
    Vec3 point{};
    Vec2 textureCoord{};  // on a textured plane, else (0, 0)
};

class Physics {
public:
    // The first hit along the ray within maxDistance.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;
    // Every enabled collider of an active object.
    std::vector<Collider*> ActiveColliders() const;

    void Register(Collider* collider);
    void Unregister(Collider* collider);

private:
    std::vector<Collider*> colliders;  // enabled ones, in registration order
};

}  // namespace tinta
