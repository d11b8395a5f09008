// The colour wheel of the colour-picker dialog, on the wheel's selector knob: the knob follows the
// finger over the wheel, and the wheel's colour under the finger tints the dialog's previews and the
// shade strip.
#pragma once

#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace tinta {

class Camera;
class GameObject;
class MoveSlider;
class SpriteRenderer;
class Texture;

class ColorPicker : public Component {
public:
    static constexpr const char* PlaneName = "Plane";  // the wheel plane's mesh collider
    static constexpr float MoveSpeed = 0.9f;
    // The wheel's centre relative to the HUD world's centre (100, 0).
    static constexpr Vec3 WheelCentre{0, 0.7238425f, 0};

    Vec3 mousePosition{};  // the finger's last world position
    float moveSpeed = MoveSpeed;
    SpriteRenderer* color_bg_active = nullptr;  // the dialog's colour previews
    SpriteRenderer* color_bg_active_mid = nullptr;
    SpriteRenderer* gradient = nullptr;     // the shade strip's base
    SpriteRenderer* colorPaleta = nullptr;  // the wheel picture; its width bounds the drag
    SpriteRenderer* zaBojuKrugMali = nullptr;
    SpriteRenderer* zaBojuKrugVeci = nullptr;
    GameObject* plane = nullptr;  // its material's main texture is the wheel image
    Camera* mainCam = nullptr;
    std::string rez2dKamera2;  // name under the finger when it went down
    MoveSlider* moveSlider = nullptr;
    Vec3 pocetak{};
    float rastojanje = 0;  // the finger's distance from the wheel's centre
    std::shared_ptr<Texture> hitTex;

    void Start() override;
    void Update() override;

    // Picks the wheel's colour under the screen point; outside the painted wheel nothing changes.
    void ClickOnPlaneFloodFill(Vec2 screen);
    std::string RaycastFunct2DCamera(Vec2 screen) const;
    Vec2 RaycastFunctCameraCord(Vec2 screen) const;
};

}  // namespace tinta
