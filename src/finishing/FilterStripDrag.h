// Sideways dragging of the filter strip: a press in the strip's area that travels past a threshold
// marks the screen as dragged and moves the strip with the finger; the release hands the end of the
// drag to the screen, which lets the strip's own movement resume shortly after. The mouse wheel over
// the strip moves it the same way, within the same ends.
#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace tinta {

class Camera;
class PhotoFiltersScreen;

class FilterStripDrag : public Component {
public:
    PhotoFiltersScreen* screen = nullptr;
    Camera* HudCamera = nullptr;
    Rect dragArea{};          // world rectangle where a drag may start
    float dragThreshold = 8;  // screen pixels before a press becomes a drag
    float minX = 0;           // strip local x range
    float maxX = 0;
    float wheelStep = 0.6f;  // world units one wheel notch moves the strip

    void Update() override;
    void OnDisable() override;

private:
    float PointerWorldX(Vec2 screenPoint) const;
    bool InDragArea(Vec2 screenPoint) const;
    void MoveStrip(float worldDx);
    bool ApplyWheel();

    bool pressing = false;
    bool dragging = false;
    Vec2 pressPoint{};
    float lastWorldX = 0;
};

}  // namespace tinta
