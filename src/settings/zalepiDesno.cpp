/*
 * Moves the object once, at Start, to the world x of the screen's right edge as GlavnaKameran sees
 * it, keeping y and z.
 */
#include "settings/zalepiDesno.h"

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace tinta {

void zalepiDesno::Start() {
    if (!GlavnaKameran) return;
    xPoz = GlavnaKameran->ScreenToWorldPoint({static_cast<float>(GetEngine().ScreenWidth()), 0, 0}).x;
    Vec3 p = Object().WorldPosition();
    p.x = xPoz;
    Object().SetWorldPosition(p);
}

}  // namespace tinta
