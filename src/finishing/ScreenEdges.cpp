/*
 * Works out where a centred square of content begins and ends in world x, and moves the four
 * corner decorations to suit the current screen size.
 */
#include "finishing/ScreenEdges.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"

namespace tinta {

ScreenEdges ScreenEdges::FitCorners(const Camera& hud, int screenWidth, int screenHeight,
                                    GameObject* goreLevo, GameObject* goreDesno, GameObject* doleLevo,
                                    GameObject* doleDesno) {
    int leftPixel = 0;
    int rightPixel = screenWidth;
    // On a 1920 by 1080 screen the square runs from pixel 960 − 540 = 420 to 540 + 960 = 1500. A
    // portrait or square screen keeps its full width, from 0 to screenWidth.
    if (screenWidth > screenHeight) {
        leftPixel = screenWidth / 2 - screenHeight / 2;
        rightPixel = screenHeight / 2 + screenWidth / 2;
    }
    ScreenEdges edges;
    edges.left = hud.ScreenToWorldPoint({static_cast<float>(leftPixel), 0, 0}).x;
    edges.right = hud.ScreenToWorldPoint({static_cast<float>(rightPixel), 0, 0}).x;
    edges.step = (edges.right - edges.left) / 10;
    const float screenLeft = hud.ScreenToWorldPoint({0, 0, 0}).x;
    MoveToX(goreLevo, screenLeft);
    MoveToX(doleLevo, screenLeft);
    MoveToX(goreDesno, edges.right);
    MoveToX(doleDesno, edges.right);
    return edges;
}

void ScreenEdges::MoveToX(GameObject* object, float worldX) {
    if (!object) return;
    Vec3 position = object->WorldPosition();
    position.x = worldX;
    object->SetWorldPosition(position);
}

}  // namespace tinta
