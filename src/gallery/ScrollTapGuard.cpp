/*
 * Remembers at the press whether it fell in the list and whether the list was gliding, so that the
 * release can be judged later; the calls come in the order OnPress, WhileHeld, AllowsClick.
 */
#include "gallery/ScrollTapGuard.h"

#include <cmath>

#include "platform/scene/ScrollView.h"

namespace tinta {

void ScrollTapGuard::OnPress(const ScrollView* list, Vec2 worldPoint) {
    pressInList =
        list && list->scrollEnabled && (list->viewArea.width <= 0 || list->viewArea.Contains(worldPoint));
    caughtGlide = pressInList && std::abs(list->Velocity()) > GlideCatchSpeed;
    pressLookEnded = false;
}

void ScrollTapGuard::WhileHeld(const ScrollView* list, const std::function<void()>& endPressLook) {
    // pressInList is tested before the list is used, as it is only true after a press with a
    // non-null list.
    if (pressLookEnded || !pressInList || !list->IsDragging()) return;
    pressLookEnded = true;
    endPressLook();
}

bool ScrollTapGuard::AllowsClick(const ScrollView* list) const {
    if (!pressInList) return true;
    return !caughtGlide && !list->IsDragging() && !list->PressWasDrag();
}

}  // namespace tinta
