// Keeps a list's scrolling from turning into clicks: a press that became a drag, or that only
// caught the gliding list, is not a tap; and a pressed box lets go of its pressed look once the
// press turns into a drag.
#pragma once

#include <functional>

#include "platform/Math.h"

namespace tinta {

class ScrollView;

class ScrollTapGuard {
public:
    static constexpr float GlideCatchSpeed = 0.5f;  // world units per second; slower is a still list

    // Call on the frame the pointer goes down, before the list handles it, with the press's world
    // point on the list's camera.
    void OnPress(const ScrollView* list, Vec2 worldPoint);
    // Call every frame while pressed; runs `endPressLook` once when the press becomes a drag.
    void WhileHeld(const ScrollView* list, const std::function<void()>& endPressLook);
    bool AllowsClick(const ScrollView* list) const;

private:
    bool pressInList = false;  // presses outside the list leave its drag state from earlier
    bool caughtGlide = false;
    bool pressLookEnded = false;
};

}  // namespace tinta
