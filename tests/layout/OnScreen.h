// Which controls a user can reach: those whose collider lies wholly on the screen, inside what the
// camera that draws them shows.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Physics.h"

namespace tinta::testing {

// The object is borrowed, so a list is good only while its scene stays loaded. The name is a copy
// for the failure message.
struct Control {
    const GameObject* object;
    std::string name;
};

// An object without an active collider, or one that no camera draws, counts as not on the screen.
inline bool WhollyOnScreen(const Engine& engine, const GameObject& object) {
    const Collider* collider = object.GetComponent<Collider>();
    const Camera* camera = engine.CameraDrawing(object);
    if (!collider || !collider->IsActiveAndEnabled() || !camera) return false;
    const Bounds b = collider->WorldBounds();
    // Projecting two opposite corners is enough only while the camera is not turned against the
    // world axes.
    const Vec3 lo = camera->WorldToScreenPoint(b.min), hi = camera->WorldToScreenPoint(b.max);
    const Rect view = camera->PixelRect();
    constexpr float Rounding = 0.5f;  // pixels
    // The tighter of screen and camera view decides. With a view starting at x = 100, a left edge
    // at 99.5 passes and one at 99 fails.
    return lo.x >= std::max(0.0f, view.x) - Rounding && lo.y >= std::max(0.0f, view.y) - Rounding &&
           hi.x <= std::min<float>(engine.ScreenWidth(), view.x + view.width) + Rounding &&
           hi.y <= std::min<float>(engine.ScreenHeight(), view.y + view.height) + Rounding;
}

// Adds one entry per active collider, so an object with two of them is listed twice.
inline std::vector<Control> ControlsOnScreen(Engine& engine) {
    std::vector<Control> controls;
    for (Collider* collider : engine.GetPhysics().ActiveColliders()) {
        const GameObject& object = collider->Object();
        if (WhollyOnScreen(engine, object)) controls.push_back({&object, object.Name()});
    }
    return controls;
}

// Uses EXPECT so that one failure does not hide the other controls that are off the screen.
inline void ExpectAllOnScreen(const Engine& engine, const std::vector<Control>& controls) {
    for (const Control& c : controls)
        EXPECT_TRUE(WhollyOnScreen(engine, *c.object))
            << c.name << " is not wholly on the " << engine.ScreenWidth() << " x " << engine.ScreenHeight()
            << " screen";
}

}  // namespace tinta::testing
