#include "core/ui/BarShade.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace tinta {

namespace {

// Lays a bar over the screen pixels from (x0, y0) to (x1, y1), in the world of the camera drawing it.
void Cover(GameObject* bar, const Camera& camera, float x0, float y0, float x1, float y1) {
    auto* sprite = bar ? bar->GetComponent<SpriteRenderer>() : nullptr;
    if (!sprite) return;
    const Vec3 lo = camera.ScreenToWorldPoint({x0, y0, 0});
    const Vec3 hi = camera.ScreenToWorldPoint({x1, y1, 0});
    const Vec3 at = bar->WorldPosition();
    bar->SetWorldPosition({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, at.z});
    sprite->size = {hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

void BarShade::OnEnable() {
    Fit();
}

void BarShade::OnScreenResize() {
    Fit();
}

void BarShade::Fit() {
    const Engine& engine = GetEngine();
    const Camera* layout = engine.CameraDrawing(Object());
    const Camera* backdrop = bars[0] ? engine.CameraDrawing(*bars[0]) : nullptr;
    if (!layout || !backdrop) return;
    // On whole pixels, as the renderer clips the layout, so no seam shows between bar and layout.
    const Rect v = layout->PixelRect();
    const float left = std::round(v.x), right = std::round(v.x + v.width);
    const float bottom = std::round(v.y), top = std::round(v.y + v.height);
    const float w = static_cast<float>(engine.ScreenWidth());
    const float h = static_cast<float>(engine.ScreenHeight());
    Cover(bars[0], *backdrop, 0, 0, left, h);
    Cover(bars[1], *backdrop, right, 0, w, h);
    Cover(bars[2], *backdrop, left, 0, right, bottom);
    Cover(bars[3], *backdrop, left, top, right, h);
}

}  // namespace tinta
