/*
 * Start and every resize both go through Pin, which asks for the right edge afresh and does
 * nothing without a camera.
 */
#include "core/ui/zalepiDesno.h"

#include "core/ui/ViewEdges.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace tinta {

void zalepiDesno::Start() {
    Pin();
}

void zalepiDesno::OnScreenResize() {
    Pin();
}

void zalepiDesno::Pin() {
    if (!GlavnaKameran) return;
    xPoz = EdgesOf(*GlavnaKameran).right;
    Vec3 p = Object().WorldPosition();
    p.x = xPoz;
    Object().SetWorldPosition(p);
}

}  // namespace tinta
