/*
 * Recomputes the columns' x from the camera's current edges on each call, so repeated resizes do
 * not add up.
 */
#include "core/ui/SrediKolone.h"

#include "core/ui/ViewEdges.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace tinta {

namespace {

constexpr float Margin = 0.1f;  // world units kept free at each screen edge

}  // namespace

void SrediKolone::Start() {
    Spread();
}

void SrediKolone::OnScreenResize() {
    Spread();
}

void SrediKolone::Spread() {
    if (col.empty() || !HUDCamera) return;
    const ViewEdges edges = EdgesOf(*HUDCamera);
    const float left = edges.left + Margin;
    const float right = edges.right - Margin;
    const float step = (right - left) / static_cast<float>(col.size());
    for (size_t i = 0; i < col.size(); ++i) {
        if (!col[i]) continue;
        Vec3 p = col[i]->WorldPosition();
        // With edges at −3 and 3 and two columns, step is 2.9 and the centres are −1.45 and 1.45.
        // A null column keeps its slice empty.
        p.x = left + step / 2 + step * static_cast<float>(i);
        col[i]->SetWorldPosition(p);
    }
}

}  // namespace tinta
