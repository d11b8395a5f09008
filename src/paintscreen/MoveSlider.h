// The thumb of the colour-picker dialog's shade slider: dragged along the strip, it picks the shade
// under the finger for the dialog's previews and for the own palette.
#pragma once

#include "paintscreen/StripSlider.h"

namespace tinta {

class SpriteRenderer;

class MoveSlider : public StripSlider {
public:
    static constexpr const char* ThumbName = "MoveSlider";  // the thumb's collider
    static constexpr float MoveSpeed = 0.1f;

    SpriteRenderer* color_bg_active = nullptr;  // the dialog's colour previews
    SpriteRenderer* color_bg_active_mid = nullptr;

    MoveSlider() : StripSlider(MoveSpeed) {}

    void Update() override;

    // Picks the shade under the screen point.
    void ClickOnPlaneFloodFill(Vec2 screen);
    // Puts the thumb on the strip's middle, where the strip shows its colour unshaded.
    void CentreThumb();
};

}  // namespace tinta
