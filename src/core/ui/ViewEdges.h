// Where the edges of what a camera draws lie in its world: the layout's left and right edges, since
// a fitted camera draws only its band or column of the screen.
#pragma once

namespace tinta {

class Camera;

struct ViewEdges {
    float left = 0;   // world x of the viewport's left edge
    float right = 0;  // world x of its right edge
};

ViewEdges EdgesOf(const Camera& camera);

}  // namespace tinta
