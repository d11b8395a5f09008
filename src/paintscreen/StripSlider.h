// What the two shade sliders share: the thumb's limits from the markers at the strip's ends, the
// readable copy of the strip image, and picking its pixel under a screen point.
#pragma once

#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace tinta {

class Camera;
class GameObject;
class ShadeStrip;
class Texture;

class StripSlider : public Component {
public:
    Vec3 mousePosition{};  // the finger's last world position
    float moveSpeed = 0;   // share of the way to the target the thumb moves per frame
    float minX = 0, maxX = 0;
    GameObject* levo = nullptr;  // markers of the strip's left and right end
    GameObject* desno = nullptr;
    Camera* mainCam = nullptr;
    std::string rez2dKamera2;  // name under the finger when it went down
    std::unique_ptr<Texture> hitTex;
    std::shared_ptr<Texture> myRenderTexture;  // the strip image as drawn
    ShadeStrip* strip = nullptr;               // draws myRenderTexture

    ~StripSlider() override;

    void Start() override;

    // Copies the strip image into hitTex.
    void CaptureSS();
    std::string RaycastFunct2DCamera(Vec2 screen) const;
    Vec2 RaycastFunctCameraCord(Vec2 screen) const;

protected:
    explicit StripSlider(float moveSpeed);

    // The pixel of hitTex under the screen point (the pixel (0, 0) when no strip is hit).
    Color PixelUnder(Vec2 screen) const;
    // The finger's world position on mainCam's plane.
    Vec3 FingerWorld(Vec2 screen) const;
    // Moves the thumb `moveSpeed` of the way towards targetX, keeping its y and its depth.
    void EaseThumbTowards(float targetX);

private:
    float thumbZ = 0;  // the thumb's depth in front of its strip, as the scene placed it
    uint64_t copiedVersion = 0;
};

}  // namespace tinta
