// Zoom and pan geometry of the paint plane, as seen by rtCamera: zoom is the camera's orthographic
// size (7 shows the whole 10 × 10 plane), the plane's local position is the pan.
#pragma once

#include "platform/Math.h"

namespace tinta {

inline constexpr float WholePictureZoom = 7;  // orthographic size that shows the whole plane
inline constexpr float WheelZoomStep = 1.1f;  // zoom factor of one wheel notch

// The plane's position clamped to the pan bounds of a zoom: |x| ≤ 5.25 − 0.75 zoom and
// |y| ≤ 4.9 − 0.7 zoom, so no pan at all at zoom 7.
Vec3 ClampPan(Vec3 position, float zoom);

// The blockers above and below the view: taller than the plane can ever reach past the view's edge.
inline constexpr float BlockerHeight = 20;  // world units

// The y of the blockers above and below the plane for a zoom (their local positions are (0, ±y, 5)):
// their inner edges lie on the view's top and bottom edges, so the whole visible picture takes taps
// and nothing beyond it does.
float BlockerOffset(float zoom);

struct ZoomedView {
    float zoom = WholePictureZoom;  // orthographic size
    Vec3 planePosition{};           // plane's local position
};

// Zooms by wheel steps (positive: in) around a point given as its offset from the camera centre in
// world units at the current zoom, so the plane point under it stays put; then the pan bounds hold.
ZoomedView ZoomAroundPoint(float zoom, Vec3 planePosition, Vec2 pointOffset, float steps, float minZoom);

}  // namespace tinta
