// Fits its camera to the 9:16 layout on the current screen: a centred full-width band on screens
// taller than that, a centred full-height column on wider ones, and again on every size change.
#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace tinta {

class FixIphoneXCamera : public Component {
public:
    bool enableFix = true;  // whether this camera is fitted

    // Process-wide (core/ProcessValues.h)
    static inline bool pomerioKameru = false;  // the last fit letterboxed its camera
    static inline int width = 0;               // screen width of the last fit, pixels
    static inline int height = 0;              // screen height of the last fit, pixels

    // The viewport a fitted camera gets on a screen of that size: the letterbox band when the screen
    // is narrower than 9:16 by more than a rounding margin, the centred column when it is wider by
    // more than that, else the full screen.
    static Rect FittedViewport(int screenWidth, int screenHeight);

    FixIphoneXCamera() = default;
    explicit FixIphoneXCamera(bool enableFix) : enableFix(enableFix) {}

    void Awake() override;
    void OnScreenResize() override;

private:
    void Fit();
};

}  // namespace tinta
