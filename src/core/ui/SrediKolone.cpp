#include "core/ui/SrediKolone.h"

#include "platform/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace tinta {

namespace {

constexpr float Margin = 0.1f;  // world units kept free at each screen edge

}  // namespace

void SrediKolone::Start() {
    if (col.empty() || !HUDCamera) return;
    const float screenWidth = static_cast<float>(GetEngine().ScreenWidth());
    const float left = HUDCamera->ScreenToWorldPoint({0, 0, 0}).x + Margin;
    const float right = HUDCamera->ScreenToWorldPoint({screenWidth, 0, 0}).x - Margin;
    const float step = (right - left) / static_cast<float>(col.size());
    for (size_t i = 0; i < col.size(); ++i) {
        if (!col[i]) continue;
        Vec3 p = col[i]->WorldPosition();
        p.x = left + step / 2 + step * static_cast<float>(i);
        col[i]->SetWorldPosition(p);
    }
}

}  // namespace tinta
