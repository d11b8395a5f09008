/*
 * Turns pointer and wheel input into moves of the screen's strip. A press inside the area sets
 * pressing, enough sideways travel sets dragging, and the release clears both. Drag and wheel
 * alike set the screen's dragged flag, which halts its own glide, and end in StopAnim, which drops
 * the flag 0.2 seconds later.
 */
#include "finishing/FilterStripDrag.h"

#include <algorithm>
#include <cmath>

#include "core/DialogsControl.h"
#include "finishing/PhotoFiltersScreen.h"
#include "platform/input/Input.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace tinta {

float FilterStripDrag::PointerWorldX(Vec2 screenPoint) const {
    return HudCamera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0}).x;
}

bool FilterStripDrag::InDragArea(Vec2 screenPoint) const {
    const Vec3 world = HudCamera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    return world.x >= dragArea.x && world.x <= dragArea.x + dragArea.width && world.y >= dragArea.y &&
           world.y <= dragArea.y + dragArea.height;
}

void FilterStripDrag::MoveStrip(float worldDx) {
    GameObject& strip = *screen->Container;
    const float scale = strip.Parent() ? strip.Parent()->WorldScale().x : 1;
    Vec3 position = strip.LocalPosition();
    // World travel becomes local by the parent's scale: 0.5 under a scale of 0.01 is 50 local
    // units. The clamp needs minX <= maxX.
    if (scale != 0) position.x = std::clamp(position.x + worldDx / scale, minX, maxX);
    strip.SetLocalPosition(position);
}

// Turning towards the user (or to the right) brings the later filters in, as reading on would.
bool FilterStripDrag::ApplyWheel() {
    const Input& input = GetInput();
    const Vec2 notches = input.WheelDelta();
    if ((notches.x == 0 && notches.y == 0) || DialogsControl::dialogActive ||
        !InDragArea(input.ZoomPosition()))
        return false;
    screen->dragged = true;
    // With the default step, a notch of y -1 or of x +1 gives -0.6, so the strip goes left.
    MoveStrip((notches.y - notches.x) * wheelStep);
    screen->StopAnim();
    return true;
}

void FilterStripDrag::Update() {
    if (!screen || !screen->Container || !HudCamera) return;
    const Input& input = GetInput();
    const Vec2 pointer = input.MousePosition();
    if (!pressing && ApplyWheel()) return;
    if (input.GetMouseButtonDown(0)) {
        pressing = !DialogsControl::dialogActive && InDragArea(pointer);
        dragging = false;
        pressPoint = pointer;
        lastWorldX = PointerWorldX(pointer);
        return;
    }
    if (!pressing) return;
    if (input.GetMouseButton(0)) {
        // Only sideways travel counts: at the default threshold 7 pixels do nothing and 8 start
        // the drag. lastWorldX stays at the press point until then, so the first move includes
        // that travel and the strip catches up with the finger.
        if (!dragging && std::abs(pointer.x - pressPoint.x) < dragThreshold) return;
        dragging = true;
        screen->dragged = true;
        const float worldX = PointerWorldX(pointer);
        MoveStrip(worldX - lastWorldX);
        lastWorldX = worldX;
        return;
    }
    pressing = false;
    // A press that never became a drag left dragged alone, so it has nothing to end.
    if (dragging) screen->StopAnim();
    dragging = false;
}

void FilterStripDrag::OnDisable() {
    // Hidden mid-drag: no release will come to end it.
    if (dragging && screen) screen->dragged = false;
    pressing = false;
    dragging = false;
}

}  // namespace tinta
