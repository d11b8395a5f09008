/*
 * Hit tests for a box and a flat plane, both reduced to world-axis-aligned bounds. The bounds are
 * worked out from the owner's transform on each call, so a moved object needs no update here.
 * Enabling a collider registers it with the engine's physics; disabling or destroying takes it out
 * again.
 */
#include "platform/scene/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"

namespace tinta {

void Collider::OnEnable() {
    GetEngine().GetPhysics().Register(this);
}
void Collider::OnDisable() {
    GetEngine().GetPhysics().Unregister(this);
}
void Collider::OnDestroy() {
    GetEngine().GetPhysics().Unregister(this);
}

Bounds BoxCollider::WorldBounds() const {
    const Vec3 scale = Object().WorldScale();
    const Vec3 c = Object().WorldPosition() + center.Scaled(scale);
    // The absolute value keeps min below max when a negative scale mirrors the object.
    const Vec3 half = {std::abs(size.x * scale.x) / 2, std::abs(size.y * scale.y) / 2,
                       std::abs(size.z * scale.z) / 2};
    return {c - half, c + half};
}

// Slab test: [tMin, tMax] starts as the permitted stretch of the ray and shrinks to its overlap
// with each pair of faces. With z faces at 4 and 6 and a ray from z = 0 along +z it ends as [4,
// 6], a hit at 4. An origin inside the box gives 0.
std::optional<ColliderHit> BoxCollider::Intersect(const Ray& ray, float maxDistance) const {
    const Bounds b = WorldBounds();
    float tMin = 0;
    float tMax = maxDistance;
    const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float dir[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float lo[3] = {b.min.x, b.min.y, b.min.z};
    const float hi[3] = {b.max.x, b.max.y, b.max.z};
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to these faces: a division could give infinity or NaN, so only the origin's
        // place between them decides.
        if (std::abs(dir[axis]) < 1e-12f) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return std::nullopt;
            continue;
        }
        float t1 = (lo[axis] - origin[axis]) / dir[axis];
        float t2 = (hi[axis] - origin[axis]) / dir[axis];
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return std::nullopt;
    }
    return ColliderHit{tMin, {}};
}

Bounds PlaneMeshCollider::WorldBounds() const {
    const Vec3 scale = Object().WorldScale();
    const Vec3 c = Object().WorldPosition();
    const Vec3 half = {std::abs(size.x * scale.x) / 2, std::abs(size.y * scale.y) / 2, 0};
    return {c - half, c + half};
}

Vec3 PlaneMeshCollider::PointAt(Vec2 uv) const {
    const Bounds b = WorldBounds();
    return {b.min.x + uv.x * (b.max.x - b.min.x), b.min.y + uv.y * (b.max.y - b.min.y), b.min.z};
}

std::optional<ColliderHit> PlaneMeshCollider::Intersect(const Ray& ray, float maxDistance) const {
    const Bounds b = WorldBounds();
    if (std::abs(ray.direction.z) < 1e-12f) return std::nullopt;
    const float t = (b.min.z - ray.origin.z) / ray.direction.z;
    if (t < 0 || t > maxDistance) return std::nullopt;
    const float x = ray.origin.x + ray.direction.x * t;
    const float y = ray.origin.y + ray.direction.y * t;
    if (x < b.min.x || x > b.max.x || y < b.min.y || y > b.max.y) return std::nullopt;
    const float width = b.max.x - b.min.x;
    const float height = b.max.y - b.min.y;
    // A plane without extent has no texture coordinates; the division below needs both sides
    // positive.
    if (width <= 0 || height <= 0) return std::nullopt;
    return ColliderHit{t, {(x - b.min.x) / width, (y - b.min.y) / height}};
}

}  // namespace tinta
