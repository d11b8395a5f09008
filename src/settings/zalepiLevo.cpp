/*
 * Moves the object once, at Start, to the world x of screen x = 0 in GlavnaKameran's view, keeping
 * y and z.
 */
#include "settings/zalepiLevo.h"

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace tinta {

void zalepiLevo::Start() {
    if (!GlavnaKameran) return;
    xPoz = GlavnaKameran->ScreenToWorldPoint({0, 0, 0}).x;
    Vec3 p = Object().WorldPosition();
    p.x = xPoz;
    Object().SetWorldPosition(p);
}

}  // namespace tinta
