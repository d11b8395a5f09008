// The corner fit of the finishing screens: the corner decorations go to the screen's edges and the
// screen learns the world x of its content's edges, so it can pin its buttons near them.
#pragma once

namespace tinta {

class Camera;
class GameObject;

struct ScreenEdges {
    float left = 0;   // world x L of the content's left edge
    float right = 0;  // world x R of its right edge
    float step = 0;   // K = (R − L) / 10: how far in from an edge a pinned button sits

    // On a landscape screen the content is the centred square of side h, yet the left decorations
    // still go to the screen's own left edge. Null decorations are skipped.
    static ScreenEdges FitCorners(const Camera& hud, int screenWidth, int screenHeight, GameObject* goreLevo,
                                  GameObject* goreDesno, GameObject* doleLevo, GameObject* doleDesno);
    // Moves an object to world x, keeping y and z; null is skipped.
    static void MoveToX(GameObject* object, float worldX);
};

}  // namespace tinta
