/*
 * Maps between target pixels and world points for an orthographic view along +z, using the
 * object's position but not its rotation. Everything builds on PixelRect, which scales the
 * fractional viewport by the size of the target texture or, without one, the screen. The camera is
 * registered with the engine only between OnEnable and OnDisable.
 */
#include "platform/scene/Camera.h"

#include "platform/Engine.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"

namespace tinta {

Vec2 Camera::TargetSize() const {
    if (targetTexture)
        return {static_cast<float>(targetTexture->Width()), static_cast<float>(targetTexture->Height())};
    const Engine& engine = GetEngine();
    return {static_cast<float>(engine.ScreenWidth()), static_cast<float>(engine.ScreenHeight())};
}

Rect Camera::PixelRect() const {
    const Vec2 size = TargetSize();
    return {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x, viewport.height * size.y};
}

float Camera::Aspect() const {
    const Rect r = PixelRect();
    // A view without height counts as square, which avoids a division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Rect r = PixelRect();
    const Vec3 p = Object().WorldPosition();
    // Runs from -1 at the left edge to 1 at the right; an empty view maps to the centre. In an 800
    // by 600 view at the origin, x = 600 gives 0.5, which with orthographicSize 5 lies 3.33 units
    // right of the camera.
    const float nx = r.width > 0 ? (screen.x - r.x) / r.width * 2 - 1 : 0;
    const float ny = r.height > 0 ? (screen.y - r.y) / r.height * 2 - 1 : 0;
    return {p.x + nx * orthographicSize * Aspect(), p.y + ny * orthographicSize, p.z + screen.z};
}

// Inverse of ScreenToWorldPoint; the returned z is the distance in front of the camera.
Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Rect r = PixelRect();
    const Vec3 p = Object().WorldPosition();
    const float halfWidth = orthographicSize * Aspect();
    const float nx = halfWidth > 0 ? (world.x - p.x) / halfWidth : 0;
    const float ny = orthographicSize > 0 ? (world.y - p.y) / orthographicSize : 0;
    return {r.x + (nx + 1) / 2 * r.width, r.y + (ny + 1) / 2 * r.height, world.z - p.z};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return {ScreenToWorldPoint({screen.x, screen.y, nearClip}), {0, 0, 1}};
}

bool Camera::BesideView(Vec2 screen) const {
    const Vec2 target = TargetSize();
    const bool onScreen = screen.x >= 0 && screen.x <= target.x && screen.y >= 0 && screen.y <= target.y;
    const Rect r = PixelRect();
    const bool inView =
        screen.x >= r.x && screen.x <= r.x + r.width && screen.y >= r.y && screen.y <= r.y + r.height;
    // With a viewport from 200 to 600 on a target 800 wide, x = 100 is beside the view, while x =
    // 200 is in it and x = -5 is off the target.
    return onScreen && !inView;
}

void Camera::OnEnable() {
    GetEngine().RegisterCamera(this);
}
void Camera::OnDisable() {
    GetEngine().UnregisterCamera(this);
}

}  // namespace tinta
