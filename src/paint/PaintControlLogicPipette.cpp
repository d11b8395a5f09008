// The pipette: a circle that samples the paint texture under the finger.
#include <algorithm>
#include <cmath>

#include "paint/PaintControlLogic.h"
#include "paint/PaintScreenHooks.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace tinta {

namespace {

constexpr float DragDrop = 0.55f;  // HUD units the circle sits below the finger while dragging

// Yields nullptr for a null circle, a missing child or a child without a sprite, so callers need
// only one check.
SpriteRenderer* RingSprite(GameObject* circle, int child) {
    GameObject* ring = circle ? circle->GetChild(child) : nullptr;
    return ring ? ring->GetComponent<SpriteRenderer>() : nullptr;
}

}  // namespace

void PaintControlLogic::MovePipeta(Vec3 screenPosition) {
    ShowPipetteSample(screenPosition, DragDrop);
}

// Maps the finger to a texel and copies its colour to the rings. Without a texture, or with an
// empty one, it returns before the circle is shown or moved.
void PaintControlLogic::ShowPipetteSample(Vec3 screenPosition, float drop) {
    hitTex = PlaneTexture();
    if (!hitTex || hitTex->Width() == 0 || hitTex->Height() == 0) return;
    const Vec2 uv = RaycastFunctCameraCord(screenPosition);
    // A uv of exactly 1 would index one past the edge: at width 512 it gives 512, which the clamp
    // turns into 511.
    const int x = std::clamp(static_cast<int>(std::floor(uv.x * hitTex->Width())), 0, hitTex->Width() - 1);
    const int y = std::clamp(static_cast<int>(std::floor(uv.y * hitTex->Height())), 0, hitTex->Height() - 1);
    const Color sample = hitTex->GetPixel(x, y);
    if (!pipetaKrug) return;
    pipetaKrug->SetActive(true);
    if (HUDCamera) {
        const Vec2 pointer = GetInput().MousePosition();
        const Vec3 world = HUDCamera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
        pipetaKrug->SetWorldPosition({world.x, world.y - drop, 0});
    }
    // The tint is where the sample is kept: DoneClick reads the picked colour back from child 2.
    for (int child : {2, 3})
        if (SpriteRenderer* ring = RingSprite(pipetaKrug, child)) ring->tint = sample;
}

void PaintControlLogic::PipetaClick() {
    pipetaSeleceted = true;
    if (pipetaButton) pipetaButton->SetActive(false);
    if (pipeta) pipeta->SetActive(true);
}

void PaintControlLogic::DoneClick() {
    pipetaSeleceted = false;
    if (pipetaButton) pipetaButton->SetActive(true);
    if (pipeta) pipeta->SetActive(false);
    // If the ring is missing, fill_color keeps its earlier value, and that value is what goes to
    // the picked colours.
    if (SpriteRenderer* ring = RingSprite(pipetaKrug, 2)) fill_color = ToColor32(ring->tint);
    if (paintScreen) paintScreen->AddColorToPicked(fill_color);
    if (pipetaKrug) pipetaKrug->SetActive(false);
}

// Closes the tool like DoneClick but leaves fill_color and the picked colours as they were.
void PaintControlLogic::CancelClick() {
    pipetaSeleceted = false;
    if (pipetaButton) pipetaButton->SetActive(true);
    if (pipeta) pipeta->SetActive(false);
    if (pipetaKrug) pipetaKrug->SetActive(false);
}

void PaintControlLogic::PipetaDeselected() {
    pipetaSeleceted = false;
    if (pipetaButton) pipetaButton->SetActive(true);
    if (pipeta) pipeta->SetActive(false);
}

}  // namespace tinta
