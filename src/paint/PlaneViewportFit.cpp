#include "paint/PlaneViewportFit.h"

#include "core/ui/FixIphoneXCamera.h"
#include "paint/PaintPlaneBuilder.h"
#include "platform/Engine.h"
#include "platform/scene/Camera.h"

namespace tinta {

void PlaneViewportFit::OnEnable() {
    Fit();
}

void PlaneViewportFit::OnScreenResize() {
    Fit();
}

void PlaneViewportFit::Fit() {
    const int w = GetEngine().ScreenWidth();
    const int h = GetEngine().ScreenHeight();
    // The HUD cameras' fit, so the plane stays in the paint screen's frame.
    const Rect viewport = PaintViewport(w, h, FixIphoneXCamera::FittedViewport(w, h));
    for (Camera* camera : cameras)
        if (camera) camera->viewport = viewport;
}

}  // namespace tinta
