#include "core/ui/zalepiDesno.h"

#include "platform/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace tinta {

void zalepiDesno::Start() {
    if (!GlavnaKameran) return;
    xPoz = GlavnaKameran->ScreenToWorldPoint({static_cast<float>(GetEngine().ScreenWidth()), 0, 0}).x;
    Vec3 p = Object().WorldPosition();
    p.x = xPoz;
    Object().SetWorldPosition(p);
}

}  // namespace tinta
