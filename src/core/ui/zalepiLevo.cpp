/*
 * Start and every resize share Pin, which moves only world x to the camera's current left edge, or
 * nothing without a camera.
 */
#include "core/ui/zalepiLevo.h"

#include "core/ui/ViewEdges.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace tinta {

void zalepiLevo::Start() {
    Pin();
}

void zalepiLevo::OnScreenResize() {
    Pin();
}

void zalepiLevo::Pin() {
    if (!GlavnaKameran) return;
    xPoz = EdgesOf(*GlavnaKameran).left;
    Vec3 p = Object().WorldPosition();
    p.x = xPoz;
    Object().SetWorldPosition(p);
}

}  // namespace tinta
