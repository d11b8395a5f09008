/*
 * Casts rays against a list of colliders that it does not own; they enter and leave it through
 * their own hooks. Both queries check activity and pending destruction again on each call.
 */
#include "platform/scene/Physics.h"

#include <algorithm>

#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"

namespace tinta {

void Physics::Register(Collider* collider) {
    // The search keeps a collider from being listed twice.
    if (std::find(colliders.begin(), colliders.end(), collider) == colliders.end())
        colliders.push_back(collider);
}

void Physics::Unregister(Collider* collider) {
    std::erase(colliders, collider);
}

std::vector<Collider*> Physics::ActiveColliders() const {
    std::vector<Collider*> out;
    for (Collider* c : colliders)
        if (c->IsActiveAndEnabled() && !c->Object().IsDestroyed()) out.push_back(c);
    return out;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) const {
    std::optional<RaycastHit> best;
    for (Collider* c : colliders) {
        if (!c->IsActiveAndEnabled() || c->Object().IsDestroyed()) continue;
        auto hit = c->Intersect(ray, maxDistance);
        // The nearest hit wins; at equal distance the collider registered earlier stays, as a
        // later one must be strictly closer.
        if (!hit || (best && hit->distance >= best->distance)) continue;
        best = RaycastHit{&c->Object(), c, hit->distance, ray.origin + ray.direction * hit->distance,
                          hit->textureCoord};
    }
    return best;
}

}  // namespace tinta
