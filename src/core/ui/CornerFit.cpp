/*
 * Reads the HUD camera's view edges and moves decorations to them by rewriting only their world x.
 * FitCornersAndPin builds on FitCorners and reuses its result, so corners and pinned buttons come
 * from the same edges.
 */
#include "core/ui/CornerFit.h"

#include "core/ui/ViewEdges.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace tinta {

void MoveToWorldX(GameObject* object, float x) {
    if (!object) return;
    Vec3 p = object->WorldPosition();
    p.x = x;
    object->SetWorldPosition(p);
}

void PlaceCorners(const CornerDecorations& corners, float left, float right) {
    MoveToWorldX(corners.goreLevo, left);
    MoveToWorldX(corners.doleLevo, left);
    MoveToWorldX(corners.goreDesno, right);
    MoveToWorldX(corners.doleDesno, right);
}

CornerFit FitCorners(const Camera& hud, const CornerDecorations& corners) {
    const ViewEdges edges = EdgesOf(hud);
    CornerFit fit;
    fit.left = edges.left;
    fit.right = edges.right;
    // Edges at 97 and 103 give a step of 0.6, which pins buttons at x 97.6 and 102.4.
    fit.step = (fit.right - fit.left) / 10;
    PlaceCorners(corners, fit.left, fit.right);
    return fit;
}

CornerFit FitCornersAndPin(const Camera& hud, const CornerDecorations& corners, GameObject* pinnedLeft,
                           GameObject* pinnedRight) {
    const CornerFit fit = FitCorners(hud, corners);
    MoveToWorldX(pinnedLeft, fit.left + fit.step);
    MoveToWorldX(pinnedRight, fit.right - fit.step);
    return fit;
}

}  // namespace tinta
