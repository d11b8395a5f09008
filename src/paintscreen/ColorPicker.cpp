#include "paintscreen/ColorPicker.h"

#include <cmath>

#include "core/ui/ScenePrefabs.h"
#include "paintscreen/MoveSlider.h"
#include "paintscreen/PickRays.h"
#include "platform/input/Input.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace tinta {

namespace {

constexpr float DragReach = 1.2f * 0.5f;  // of the wheel's width: a little past its rim
constexpr float PaintedAlpha = 0.1f;      // at or below: outside the painted wheel

}  // namespace

void ColorPicker::Start() {
    pocetak = WheelCentre;
}

void ColorPicker::Update() {
    Input& input = GetInput();
    const Vec2 finger = input.MousePosition();
    if (input.GetMouseButtonDown(0)) rez2dKamera2 = RaycastFunct2DCamera(finger);
    if (input.GetMouseButton(0) && mainCam) {
        const Vec3 world = mainCam->ScreenToWorldPoint({finger.x, finger.y, pickrays::ScreenPointDepth});
        mousePosition = world;
        rastojanje = std::hypot(world.x - (HudCentreX + pocetak.x), world.y - pocetak.y);
        if (rez2dKamera2 == PlaneName && colorPaleta && colorPaleta->size.x * DragReach > rastojanje) {
            // A finger past the rim keeps the knob on the wheel, not over the dialog's title.
            const float rim = colorPaleta->size.x * 0.5f;
            const float keep = rastojanje > rim ? rim / rastojanje : 1;
            const Vec3 target{HudCentreX + pocetak.x + (world.x - (HudCentreX + pocetak.x)) * keep,
                              pocetak.y + (world.y - pocetak.y) * keep, 0};
            const Vec3 knob = Object().WorldPosition();
            Object().SetWorldPosition(
                {knob.x + (target.x - knob.x) * moveSpeed, knob.y + (target.y - knob.y) * moveSpeed, 0});
            ClickOnPlaneFloodFill(finger);
        }
    }
    // The strip now carries the new colour; the slider samples it from here on.
    if (input.GetMouseButtonUp(0) && rez2dKamera2 == PlaneName && moveSlider) moveSlider->CaptureSS();
}

void ColorPicker::ClickOnPlaneFloodFill(Vec2 screen) {
    auto* mesh = plane ? plane->GetComponent<MeshRenderer>() : nullptr;
    hitTex = mesh ? mesh->material.mainTexture : nullptr;
    if (!hitTex) return;
    const Color color = PixelAtCoord(*hitTex, RaycastFunctCameraCord(screen));
    if (color.a <= PaintedAlpha) return;
    for (SpriteRenderer* sprite :
         {color_bg_active, color_bg_active_mid, gradient, zaBojuKrugMali, zaBojuKrugVeci})
        if (sprite) sprite->tint = color;
    // A new hue starts unshaded, so the slider's thumb agrees with the previews.
    if (moveSlider) moveSlider->CentreThumb();
}

std::string ColorPicker::RaycastFunct2DCamera(Vec2 screen) const {
    return NameUnder(GetEngine(), mainCam, screen);
}

Vec2 ColorPicker::RaycastFunctCameraCord(Vec2 screen) const {
    return TextureCoordUnder(GetEngine(), mainCam, screen);
}

}  // namespace tinta
