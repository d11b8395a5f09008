/*
 * Runs the press, drag and release of the shade thumb: the press notes what was hit and the
 * finger's height, the drag moves thumb and magnifier and sets the fill colour, and the release
 * hands the last shade to the large circle.
 */
#include "paintscreen/MoveSlider2.h"

#include "paint/PaintControlLogic.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace tinta {

void MoveSlider2::Update() {
    Input& input = GetInput();
    const Vec2 finger = input.MousePosition();
    if (input.GetMouseButtonDown(0)) {
        rez2dKamera2 = RaycastFunct2DCamera(finger);
        CaptureSS();
        if (rez2dKamera2 == ThumbName) fixniY = finger.y;
    }
    if (!input.GetMouseButton(0)) {
        if (krug) krug->SetActive(false);
        // setColor makes the hand-over happen once per drag, and not at all if no shade was
        // picked.
        if (setColor) {
            if (zaBojuKrugVeci) zaBojuKrugVeci->tint = tmp;
            setColor = false;
        }
        return;
    }
    if (rez2dKamera2 != ThumbName || !mainCam) return;
    if (krug) krug->SetActive(true);
    const Vec3 world = FingerWorld(finger);
    mousePosition = world;
    const bool inside = world.x >= minX && world.x <= maxX;
    const float target = world.x < minX ? minX : world.x > maxX ? maxX : world.x;
    EaseThumbTowards(target);
    if (krug) {
        const Vec3 thumb = Object().WorldPosition();
        Vec3 at = krug->WorldPosition();
        // Halfway between thumb and target: with the thumb at 1.0 after easing and the target at
        // 2.0, the circle goes to 1.5.
        at.x = thumb.x + (target - thumb.x) * 0.5f;
        at.y = thumb.y;
        krug->SetWorldPosition(at);
    }
    // The shade comes from the line where the finger first touched, however it drifts up or down.
    if (inside) ClickOnPlaneFloodFill({finger.x, fixniY});
}

void MoveSlider2::ClickOnPlaneFloodFill(Vec2 screen) {
    const Color shade = PixelUnder(screen);
    if (zaBojuKrugMali) zaBojuKrugMali->tint = shade;
    if (paintControll) paintControll->SetColor(ToColor32(shade));
    tmp = shade;
    setColor = true;
}

}  // namespace tinta
