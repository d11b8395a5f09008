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

void FilterStripDrag::Update() {
    if (!screen || !screen->Container || !HudCamera) return;
    const Input& input = GetInput();
    const Vec2 pointer = input.MousePosition();
    if (input.GetMouseButtonDown(0)) {
        const Vec3 world = HudCamera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
        pressing = !DialogsControl::dialogActive && world.x >= dragArea.x &&
                   world.x <= dragArea.x + dragArea.width && world.y >= dragArea.y &&
                   world.y <= dragArea.y + dragArea.height;
        dragging = false;
        pressPoint = pointer;
        lastWorldX = world.x;
        return;
    }
    if (!pressing) return;
    if (input.GetMouseButton(0)) {
        if (!dragging && std::abs(pointer.x - pressPoint.x) < dragThreshold) return;
        dragging = true;
        screen->dragged = true;
        const float worldX = PointerWorldX(pointer);
        GameObject& strip = *screen->Container;
        const float scale = strip.Parent() ? strip.Parent()->WorldScale().x : 1;
        Vec3 position = strip.LocalPosition();
        if (scale != 0) position.x = std::clamp(position.x + (worldX - lastWorldX) / scale, minX, maxX);
        strip.SetLocalPosition(position);
        lastWorldX = worldX;
        return;
    }
    pressing = false;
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
