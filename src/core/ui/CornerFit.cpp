#include "core/ui/CornerFit.h"

#include "platform/Engine.h"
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

CornerFit FitCorners(const Camera& hud, int screenWidth, int screenHeight, const CornerDecorations& corners) {
    int leftPixel = 0;
    int rightPixel = screenWidth;
    if (screenWidth > screenHeight) {
        leftPixel = screenWidth / 2 - screenHeight / 2;
        rightPixel = screenHeight / 2 + screenWidth / 2;
    }
    CornerFit fit;
    fit.left = hud.ScreenToWorldPoint({float(leftPixel), 0, 0}).x;
    fit.right = hud.ScreenToWorldPoint({float(rightPixel), 0, 0}).x;
    fit.step = (fit.right - fit.left) / 10;
    const float screenLeft = hud.ScreenToWorldPoint({0, 0, 0}).x;
    PlaceCorners(corners, screenLeft, fit.right);
    return fit;
}

CornerFit FitCornersAndPin(const Camera& hud, const CornerDecorations& corners, GameObject* pinnedLeft,
                           GameObject* pinnedRight) {
    const Engine& engine = hud.GetEngine();
    const CornerFit fit = FitCorners(hud, engine.ScreenWidth(), engine.ScreenHeight(), corners);
    MoveToWorldX(pinnedLeft, fit.left + fit.step);
    MoveToWorldX(pinnedRight, fit.right - fit.step);
    return fit;
}

}  // namespace tinta
