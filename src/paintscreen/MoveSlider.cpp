/*
 * Turns a drag that began on the thumb into a thumb movement and a picked shade, which goes to
 * both previews and to PaintScreen's static customColorPicked.
 */
#include "paintscreen/MoveSlider.h"

#include "paintscreen/PaintScreen.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace tinta {

void MoveSlider::Update() {
    Input& input = GetInput();
    const Vec2 finger = input.MousePosition();
    // The name hit at press time stays until the next press, so the drag survives the finger
    // slipping off the thumb.
    if (input.GetMouseButtonDown(0)) rez2dKamera2 = RaycastFunct2DCamera(finger);
    if (!input.GetMouseButton(0) || rez2dKamera2 != ThumbName || !mainCam) return;
    const Vec3 world = FingerWorld(finger);
    mousePosition = world;
    if (world.x < minX) {
        EaseThumbTowards(minX);
    } else if (world.x > maxX) {
        EaseThumbTowards(maxX);
    } else {
        EaseThumbTowards(world.x);
        const Vec3 thumb = mainCam->WorldToScreenPoint(Object().WorldPosition());
        // Sampling at the thumb's own screen height lets the finger drift up or down; beyond
        // either end the last shade stays.
        ClickOnPlaneFloodFill({finger.x, thumb.y});
    }
}

void MoveSlider::ClickOnPlaneFloodFill(Vec2 screen) {
    const Color shade = PixelUnder(screen);
    if (color_bg_active) color_bg_active->tint = shade;
    if (color_bg_active_mid) color_bg_active_mid->tint = shade;
    PaintScreen::customColorPicked = shade;
}

void MoveSlider::CentreThumb() {
    if (!levo || !desno) return;
    Vec3 p = Object().WorldPosition();
    p.x = (levo->WorldPosition().x + desno->WorldPosition().x) / 2;
    Object().SetWorldPosition(p);
}

}  // namespace tinta
