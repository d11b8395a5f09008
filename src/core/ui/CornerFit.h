// The corner fit of the full screens: the four corner decorations go to the edges of what the HUD
// camera draws (its band or column of the screen) and the screen learns their world x, so it can pin
// its buttons. Screens run it when they become active and on every size change.
#pragma once

namespace tinta {

class Camera;
class GameObject;

struct CornerDecorations {
    GameObject* goreLevo = nullptr;  // top left
    GameObject* goreDesno = nullptr;
    GameObject* doleLevo = nullptr;
    GameObject* doleDesno = nullptr;
};

struct CornerFit {
    float left = 0;   // world x L of the content's left edge
    float right = 0;  // world x R of its right edge
    float step = 0;   // K = (R − L) / 10: how far in from an edge a pinned button sits
};

CornerFit FitCorners(const Camera& hud, const CornerDecorations& corners);

// The corner fit, with buttons pinned one step in from the content's left and right edges (either
// may be null).
CornerFit FitCornersAndPin(const Camera& hud, const CornerDecorations& corners, GameObject* pinnedLeft,
                           GameObject* pinnedRight = nullptr);

// Moves the left decorations to world x `left` and the right ones to `right`.
void PlaceCorners(const CornerDecorations& corners, float left, float right);

// Moves an object to world x, keeping y and z.
void MoveToWorldX(GameObject* object, float x);

}  // namespace tinta
