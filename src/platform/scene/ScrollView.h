// A vertical scroll view: a drag moves the content object up and down within its content size,
// a released drag keeps gliding and slows down; taps that ended a drag are not clicks. The mouse
// wheel over the view (or anywhere, for the one list of a screen) sets the content gliding as a
// drag's release does.
#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace tinta {

class Camera;
class GameObject;
class Input;

class ScrollView : public Component {
public:
    GameObject* content = nullptr;    // moved along y; its local y at Start is the top position
    Rect viewArea{};                  // world rect where a drag may start; width 0 = anywhere
    float viewHeight = 10;            // world units visible
    float contentHeight = 10;         // world units of content; scrolls when larger than viewHeight
    bool scrollEnabled = true;        // false: drags are ignored and the content stays
    float decelerationRate = 0.135f;  // share of the velocity left after one second of gliding
    float dragThreshold = 8;          // screen pixels the pointer moves before a press becomes a drag
    float wheelStep = 1;              // world units one wheel notch glides the content
    bool wheelAnywhere = false;  // true: the wheel scrolls wherever the pointer is, not only over viewArea
    Camera* camera = nullptr;    // converts pointer positions; nullptr: the camera drawing us

    // 1 = top of the content in view, 0 = bottom.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    // How far the content is scrolled down, world units, 0 … ScrollRange().
    float ScrollOffset() const { return offset; }
    float ScrollRange() const;
    float Velocity() const { return velocity; }
    void StopMovement() { velocity = 0; }

    // The pointer is held and moved past the threshold.
    bool IsDragging() const { return dragging; }
    // The current or last press became a drag; a release after it is not a click.
    bool PressWasDrag() const { return pressWasDrag; }

    // Gliding after a drag or a wheel turn.
    bool IsBusy() const override { return velocity != 0; }

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    float PointerWorldY(Vec2 screen) const;
    bool StartsInside(Vec2 screen) const;
    bool ApplyWheel(const Input& input);
    void SetOffset(float value);

    float topY = 0;  // content's local y at offset 0
    bool started = false;
    float offset = 0;    // world units scrolled down
    float velocity = 0;  // world units per second
    bool pressing = false;
    bool dragging = false;
    bool pressWasDrag = false;
    Vec2 pressScreen{};
    float lastPointerY = 0;  // world y of the pointer at the previous frame of the drag
};

}  // namespace tinta
