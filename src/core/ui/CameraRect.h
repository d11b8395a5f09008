// Gives a camera that draws a horizontal band of the screen the band that suits the letterbox
// decision of the last fit, at creation and on every size change.
#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace tinta {

class Camera;

class CameraRect : public Component {
public:
    Camera* camera = nullptr;  // the camera whose viewport it sets

    static constexpr Rect LetterboxedBand{0, 0.236f, 1, 0.64f};
    static constexpr Rect FullScreenBand{0, 0.19f, 1, 0.75f};

    CameraRect() = default;
    explicit CameraRect(Camera* camera) : camera(camera) {}

    void Awake() override;
    void OnScreenResize() override;

private:
    void Fit();
};

}  // namespace tinta
