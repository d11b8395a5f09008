#include "core/ui/zalepiLevo.h"

#include "platform/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace tinta {

void zalepiLevo::Start() {
    if (!GlavnaKameran) return;
    xPoz = GlavnaKameran->ScreenToWorldPoint({0, 0, 0}).x;
    Vec3 p = Object().WorldPosition();
    p.x = xPoz;
    Object().SetWorldPosition(p);
}

}  // namespace tinta
