// Colliders that rays can hit: an axis-aligned box and a textured plane facing the cameras.
#pragma once

#include <optional>

#include "platform/Math.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Component.h"

namespace tinta {

struct ColliderHit {
    float distance = 0;   // along the ray, world units
    Vec2 textureCoord{};  // on a textured plane; (0, 0) elsewhere
};

struct Bounds {
    Vec3 min{};
    Vec3 max{};
    Vec3 Center() const { return (min + max) * 0.5f; }
};

class Collider : public Component {
public:
    virtual std::optional<ColliderHit> Intersect(const Ray& ray, float maxDistance) const = 0;
    virtual Bounds WorldBounds() const = 0;
    virtual bool HasTextureCoords() const { return false; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

class BoxCollider : public Collider {
public:
    Vec3 center{};           // local units
    Vec3 size{1, 1, 0.01f};  // local units

    BoxCollider() = default;
    BoxCollider(Vec3 center, Vec3 size) : center(center), size(size) {}
    std::optional<ColliderHit> Intersect(const Ray& ray, float maxDistance) const override;
    Bounds WorldBounds() const override;
};

// The mesh collider of a flat textured plane in the object's local x-y plane, centred on it;
// u runs with x and v with y, matching bottom-up texture rows.
class PlaneMeshCollider : public Collider {
public:
    Vec2 size{10, 10};  // local units

    PlaneMeshCollider() = default;
    explicit PlaneMeshCollider(Vec2 size) : size(size) {}
    std::optional<ColliderHit> Intersect(const Ray& ray, float maxDistance) const override;
    Bounds WorldBounds() const override;
    bool HasTextureCoords() const override { return true; }
    // The world point at texture coordinate (u, v).
    Vec3 PointAt(Vec2 uv) const;
};

}  // namespace tinta
