/*
 * Notes the frame of each enabling and passes Update on to the base class only in other frames.
 */
#include "settings/DialogTouchButtons.h"

#include "platform/GameTime.h"

namespace tinta {

void DialogTouchButtons::OnEnable() {
    TouchButtonComponent::OnEnable();
    openedFrame = Time().frameCount;
}

void DialogTouchButtons::Update() {
    if (Time().frameCount == openedFrame) return;
    TouchButtonComponent::Update();
}

}  // namespace tinta
