#include "platform/scene/ScrollView.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/GameTime.h"

namespace tinta {

namespace {
constexpr float StopSpeed = 0.01f;  // world units per second below which gliding ends
}

float ScrollView::ScrollRange() const {
    return std::max(0.0f, contentHeight - viewHeight);
}

float ScrollView::NormalizedPosition() const {
    const float range = ScrollRange();
    return range > 0 ? 1 - offset / range : 1;
}

void ScrollView::SetNormalizedPosition(float position) {
    velocity = 0;
    SetOffset((1 - std::clamp(position, 0.0f, 1.0f)) * ScrollRange());
}

void ScrollView::Start() {
    if (content && !started) topY = content->LocalPosition().y;
    started = true;
    SetOffset(offset);
}

void ScrollView::SetOffset(float value) {
    offset = std::clamp(value, 0.0f, ScrollRange());
    if (!content) return;
    if (!started) {
        topY = content->LocalPosition().y;
        started = true;
    }
    Vec3 p = content->LocalPosition();
    const float y = topY + offset;
    if (p.y != y) {
        p.y = y;
        content->SetLocalPosition(p);
    }
}

float ScrollView::PointerWorldY(Vec2 screen) const {
    const Camera* cam = camera ? camera : GetEngine().CameraDrawing(Object());
    return cam ? cam->ScreenToWorldPoint({screen.x, screen.y, 0}).y : screen.y;
}

bool ScrollView::StartsInside(Vec2 screen) const {
    if (viewArea.width <= 0) return true;
    const Camera* cam = camera ? camera : GetEngine().CameraDrawing(Object());
    if (!cam) return false;
    const Vec3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    return viewArea.Contains({w.x, w.y});
}

void ScrollView::Update() {
    const Input& input = GetInput();
    if (!scrollEnabled) {
        pressing = dragging = false;
        velocity = 0;
        return;
    }
    const float dt = static_cast<float>(Time().unscaledDeltaTime);
    const Vec2 pointer = input.MousePosition();
    if (input.GetMouseButtonDown(0) && StartsInside(pointer)) {
        pressing = true;
        dragging = false;
        pressWasDrag = false;
        velocity = 0;  // a touch catches the gliding content
        pressScreen = pointer;
        lastPointerY = PointerWorldY(pointer);
    }
    if (pressing && input.GetMouseButton(0)) {
        if (!dragging && std::hypot(pointer.x - pressScreen.x, pointer.y - pressScreen.y) > dragThreshold) {
            dragging = true;
            pressWasDrag = true;
        }
        if (dragging) {
            const float y = PointerWorldY(pointer);
            const float before = offset;
            SetOffset(offset + (y - lastPointerY));
            lastPointerY = y;
            if (dt > 0) {
                // Smoothed, so the last jittery frame of a drag does not decide the glide.
                const float frameVelocity = (offset - before) / dt;
                velocity = velocity + (frameVelocity - velocity) * std::min(1.0f, dt * 10);
            }
        }
    }
    if (pressing && (input.GetMouseButtonUp(0) || !input.GetMouseButton(0))) {
        pressing = false;
        dragging = false;
        if (!pressWasDrag) velocity = 0;
    }
    // A turn glides from the next frame on: this frame's time passed before the turn (after an idle
    // wait of the window, seconds of it).
    const bool turned = !pressing && ApplyWheel(input);
    if (!pressing && !turned && velocity != 0 && dt > 0) {
        const float before = offset;
        // The exact distance of the exponential slow-down over dt, so a glide goes as far at any
        // frame rate (the window's frames are not the virtual clock's).
        const float kept = std::pow(decelerationRate, dt);
        SetOffset(offset + velocity * (1 - kept) / -std::log(decelerationRate));
        velocity *= kept;
        if (std::abs(velocity) < StopSpeed || offset == before) velocity = 0;
    }
}

bool ScrollView::ApplyWheel(const Input& input) {
    const float notches = input.WheelDelta().y;
    if (notches == 0 || !(wheelAnywhere || StartsInside(input.ZoomPosition()))) return false;
    // The glide of the drag's inertia covers velocity / -ln(rate), so a notch lands wheelStep further;
    // turning away from the user brings the top of the content back.
    const float glide = -std::log(decelerationRate);
    if (velocity * notches > 0) velocity = 0;  // a turn the other way stops the glide first
    velocity -= notches * wheelStep * glide;
    return true;
}

void ScrollView::OnDisable() {
    pressing = dragging = false;
    velocity = 0;
}

}  // namespace tinta
