// The thumb of the paint screen's shade slider: dragged along the strip, it makes the shade under the
// finger the fill colour at once, shows it in a magnifier circle while dragging, and gives it to the
// large colour circle when the finger is lifted.
#pragma once

#include "paintscreen/StripSlider.h"

namespace tinta {

class PaintControlLogic;
class SpriteRenderer;

class MoveSlider2 : public StripSlider {
public:
    static constexpr const char* ThumbName = "color-shade-thumb-drag";  // the thumb's collider
    static constexpr float MoveSpeed = 0.5f;

    PaintControlLogic* paintControll = nullptr;
    float fixniY = 0;                          // the finger's screen y when the drag began
    GameObject* krug = nullptr;                // the magnifier circle
    bool setColor = false;                     // a shade was picked during the current drag
    SpriteRenderer* zaBojuKrugMali = nullptr;  // the magnifier's colour circle
    SpriteRenderer* zaBojuKrugVeci = nullptr;  // the large colour circle
    Color tmp{};                               // the shade picked last

    MoveSlider2() : StripSlider(MoveSpeed) {}

    void Update() override;

    // Picks the shade under the screen point and makes it the fill colour.
    void ClickOnPlaneFloodFill(Vec2 screen);
};

}  // namespace tinta
