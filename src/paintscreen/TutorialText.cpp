/*
 * Eases the caption's local position towards its resting or raised place by a share of the
 * remaining way per frame: OnEnable starts the drop, Update carries it on, and OnDisable puts the
 * caption back up so that the next showing can drop it again.
 */
#include "paintscreen/TutorialText.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/GameTime.h"

namespace tinta {

namespace {

constexpr float SlideRate = 5;  // lerp factor per second

Vec3 Towards(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * t;
}

}  // namespace

void TutorialText::OnEnable() {
    animate = true;
}

void TutorialText::Update() {
    GameObject& caption = Object();
    // Capped at 1: a frame longer than 0.2 s lands on the target instead of overshooting it.
    const float t = std::min(static_cast<float>(Time().deltaTime) * SlideRate, 1.0f);
    if (animate) {
        caption.SetLocalPosition(Towards(caption.LocalPosition(), RestPosition, t));
        // Easing only closes part of the gap each frame, so coming within 0.01 counts as arrived.
        if (caption.LocalPosition().y < RestPosition.y + 0.01f) animate = false;
    } else if (animateGore) {
        caption.SetLocalPosition(Towards(caption.LocalPosition(), RaisedPosition, t));
        if (caption.LocalPosition().y > RaisedPosition.y - 0.01f) animateGore = false;
    }
}

void TutorialText::OnDisable() {
    Object().SetLocalPosition(RaisedPosition);
}

}  // namespace tinta
