/*
 * Maps two pixel corners on one row of the camera's own rectangle to world x.
 */
#include "core/ui/ViewEdges.h"

#include "platform/scene/Camera.h"

namespace tinta {

ViewEdges EdgesOf(const Camera& camera) {
    const Rect r = camera.PixelRect();
    return {camera.ScreenToWorldPoint({r.x, r.y, 0}).x, camera.ScreenToWorldPoint({r.x + r.width, r.y, 0}).x};
}

}  // namespace tinta
