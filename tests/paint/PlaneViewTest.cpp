/*
 * Checks the view arithmetic, ClampPan and ZoomAroundPoint, on plain numbers without an engine or
 * a scene.
 */
#include <gtest/gtest.h>

#include "paint/PlaneView.h"

namespace tinta {
namespace {

TEST(PlaneView, PanBoundsShrinkToNothingAtTheWholePicture) {
    struct Case {
        float zoom;
        Vec3 wanted;
        Vec3 expected;
    };
    // The bounds grow evenly from zero at zoom 7 to 4.5 and 4.2 at zoom 1. Zoom 4 is halfway, (7 -
    // 4) / 6 = 0.5, which gives 2.25 and 2.1.
    const Case cases[] = {
        {7, {3, -2, 0}, {0, 0, 0}},  {1, {9, 9, 0}, {4.5f, 4.2f, 0}},  {1, {-9, -9, 0}, {-4.5f, -4.2f, 0}},
        {1, {1, -2, 0}, {1, -2, 0}}, {4, {3, 3, 0}, {2.25f, 2.1f, 0}},
    };
    for (const Case& c : cases) {
        const Vec3 p = ClampPan(c.wanted, c.zoom);
        EXPECT_NEAR(p.x, c.expected.x, 1e-5) << c.zoom;
        EXPECT_NEAR(p.y, c.expected.y, 1e-5) << c.zoom;
    }
}

TEST(PlaneView, WheelZoomKeepsThePointUnderThePointer) {
    const Vec3 plane{1, -0.5f, 0};
    const Vec2 pointer{1.2f, 0.8f};  // offset from the camera centre at zoom 3
    const ZoomedView view = ZoomAroundPoint(3, plane, pointer, 2, 1);
    EXPECT_NEAR(view.zoom, 3 / (1.1f * 1.1f), 1e-5);
    // The plane point under the pointer, before and after.
    const float scale = view.zoom / 3;
    // The pointer's offset shrinks with the zoom: 1.2 becomes about 0.992, so the plane must move
    // from 1 to about 0.792 to keep the distance of 0.2.
    EXPECT_NEAR(pointer.x - plane.x, pointer.x * scale - view.planePosition.x, 1e-5);
    EXPECT_NEAR(pointer.y - plane.y, pointer.y * scale - view.planePosition.y, 1e-5);
}

TEST(PlaneView, WheelZoomStaysWithinLimitsAndPanBounds) {
    EXPECT_FLOAT_EQ(ZoomAroundPoint(1.05f, {}, {}, 10, 1).zoom, 1);
    // (3, 3) is allowed at zoom 2, where the bounds are 3.75 and 3.5, but not at 7.
    const ZoomedView out = ZoomAroundPoint(2, {3, 3, 0}, {0.5f, 0.5f}, -40, 1);
    EXPECT_FLOAT_EQ(out.zoom, 7);
    EXPECT_FLOAT_EQ(out.planePosition.x, 0);
    EXPECT_FLOAT_EQ(out.planePosition.y, 0);
}

}  // namespace
}  // namespace tinta
