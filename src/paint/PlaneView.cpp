#include "paint/PlaneView.h"

#include <algorithm>
#include <cmath>

namespace tinta {

Vec3 ClampPan(Vec3 position, float zoom) {
    const float bx = std::max(0.0f, -0.75f * zoom + 5.25f);
    const float by = std::min(0.0f, 0.7f * zoom - 4.9f);
    return {std::clamp(position.x, -bx, bx), std::clamp(position.y, by, -by), 0};
}

float BlockerOffset(float zoom) {
    return zoom + BlockerHeight / 2;  // the orthographic size is half the visible height
}

ZoomedView ZoomAroundPoint(float zoom, Vec3 planePosition, Vec2 pointOffset, float steps, float minZoom) {
    const float target = std::clamp(zoom / std::pow(WheelZoomStep, steps), minZoom, WholePictureZoom);
    // The point's world position scales with the orthographic size around the camera centre; the
    // plane moves by the same amount so the plane point under it does not change.
    const float ratio = zoom > 0 ? target / zoom - 1 : 0;
    const Vec3 moved{planePosition.x + pointOffset.x * ratio, planePosition.y + pointOffset.y * ratio, 0};
    return {target, ClampPan(moved, target)};
}

}  // namespace tinta
