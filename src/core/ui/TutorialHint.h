// Plays a gesture hint while it is shown (the paint tutorial, the how-to-play pages): the hand or the
// mouse taps, holds, pinches or glides the way the user should, so the still art reads as a movement.
#pragma once

#include <string>

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace tinta {

class SpriteRenderer;

enum class HintGesture {
    Tap,    // a quick press every cycle
    Hold,   // pressed for most of the cycle
    Pinch,  // grows and shrinks
    Swipe,  // glides along `direction` and fades out at the end
};

class TutorialHint : public Component {
public:
    HintGesture gesture = HintGesture::Tap;
    Vec3 direction{};     // Swipe: world units travelled in one cycle, in the parent's axes
    float period = 1.6f;  // seconds per cycle
    // With both set, each showing takes the art for the user's pointer: a mouse-only user sees the
    // mouse, everyone else the hand. Empty: the sprite keeps the art it was built with.
    std::string touchArt, mouseArt;  // resource paths

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    // Swells the hand once over its gesture, to answer a click that the waiting step cannot take.
    void Pulse();
    bool Pulsing() const { return pulseLeft > 0; }

private:
    void ShowArtForPointer();
    void Pose(float cycle);  // cycle: 0 … 1 through the gesture

    Vec3 basePosition{};
    Vec3 baseScale{1, 1, 1};
    float phase = 0;      // seconds since shown
    float pulseLeft = 0;  // seconds of the pulse still to play
    bool posed = false;
};

}  // namespace tinta
