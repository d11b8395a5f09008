/*
 * Checks the camera's conversions between screen and world, and ray casts against box and plane
 * colliders. The fixture sets a 1000 x 1000 screen and a camera at (100, 0, -10), and the expected
 * numbers of the tests follow from these. Screen points become rays through the camera, and the
 * engine's physics returns the nearest hit or nothing.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Physics.h"

namespace tinta {
namespace {

using testing::EngineTest;

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() {
        engine->SetScreenSize(1000, 1000);
        GameObject& camObject = engine->Scenes().CreateObject("Cam");
        camObject.SetLocalPosition({100, 0, -10});
        camera = &camObject.AddComponent<Camera>();
        // Letterboxed: the middle half of the screen's height.
        camera->viewport = {0, 0.25f, 1, 0.5f};
        // This is half the visible height. The viewport is 1000 x 500 pixels, so the view is 10
        // units high and 20 wide, and 50 pixels make one unit.
        camera->orthographicSize = 5;
    }
    Camera* camera = nullptr;
};

TEST_F(PhysicsTest, CameraConvertsBetweenScreenAndWorldInsideItsViewport) {
    EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
    struct Case {
        Vec2 screen;
        Vec3 world;
    } cases[] = {
        {{500, 500}, {100, 0, -10}},   // viewport centre
        {{0, 250}, {90, -5, -10}},     // bottom-left of the viewport
        {{1000, 750}, {110, 5, -10}},  // top-right
        {{750, 625}, {105, 2.5f, -10}},
    };
    // For (750, 625), 250 pixels right of the centre are 5 units, so x is 105, and 125 pixels up
    // are 2.5 units.
    for (const auto& c : cases) {
        const Vec3 w = camera->ScreenToWorldPoint({c.screen.x, c.screen.y, 0});
        EXPECT_NEAR(w.x, c.world.x, 1e-4);
        EXPECT_NEAR(w.y, c.world.y, 1e-4);
        EXPECT_NEAR(w.z, c.world.z, 1e-4);
        const Vec3 back = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(back.x, c.screen.x, 1e-3);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3);
    }
    const Ray ray = camera->ScreenPointToRay({500, 500});
    // The ray starts on the near plane and not at the camera, so distances along it come out
    // shorter by nearClip.
    EXPECT_NEAR(ray.origin.z, -10 + camera->nearClip, 1e-5);
    EXPECT_EQ(ray.direction, (Vec3{0, 0, 1}));
}

TEST_F(PhysicsTest, RaycastReturnsTheFirstHitWithinItsLength) {
    GameObject& near = engine->Scenes().CreateObject("Near");
    near.SetLocalPosition({100, 0, 5});
    near.AddComponent<BoxCollider>(Vec3{}, Vec3{2, 2, 0.1f});
    GameObject& far = engine->Scenes().CreateObject("Far");
    far.SetLocalPosition({100, 0, 15});
    far.AddComponent<BoxCollider>(Vec3{}, Vec3{20, 20, 0.1f});

    // No frame runs in this test, so the casts must see positions, enabled flags and active states
    // as they are at the call.
    const Ray centre = camera->ScreenPointToRay({500, 500});
    auto hit = engine->GetPhysics().Raycast(centre, 30);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->Name(), "Near");
    // The box centre is 15 units from the camera. The ray starts nearClip further on, and the
    // front face lies half of the 0.1 thickness before the centre.
    EXPECT_NEAR(hit->distance, 15 - camera->nearClip - 0.05f, 1e-4);

    // Beside the small box only the far one is there, and only for a long enough ray.
    const Ray beside = camera->ScreenPointToRay({800, 500});
    // Pixel 800 is 6 units right of the centre: outside the near box, which reaches 1 unit, but
    // inside the far one, which reaches 10. The far face is almost 25 units away, between the
    // lengths 20 and 30.
    EXPECT_EQ(engine->GetPhysics().Raycast(beside, 30)->object->Name(), "Far");
    EXPECT_FALSE(engine->GetPhysics().Raycast(beside, 20));

    // Disabled colliders and inactive objects are not hit.
    near.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(engine->GetPhysics().Raycast(centre, 30)->object->Name(), "Far");
    far.SetActive(false);
    EXPECT_FALSE(engine->GetPhysics().Raycast(centre, 30));
    near.GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_EQ(engine->GetPhysics().Raycast(centre, 30)->object->Name(), "Near");
}

TEST_F(PhysicsTest, PlaneHitReportsTextureCoordinate) {
    GameObject& plane = engine->Scenes().CreateObject("PaintPlaneCol");
    plane.SetLocalPosition({100, 0, 0});
    plane.SetLocalScale({0.5f, 0.5f, 1});
    plane.AddComponent<PlaneMeshCollider>();  // 10 x 10 local, so 5 x 5 in the world
    struct Case {
        Vec2 screen;
        Vec2 uv;
    } cases[] = {{{500, 500}, {0.5f, 0.5f}},
                 {{375, 375}, {0, 0}},
                 {{625, 625}, {1, 1}},
                 {{437.5f, 562.5f}, {0.25f, 0.75f}}};
    // The plane is 250 pixels wide, from 375 to 625. The point (437.5, 562.5) lies 62.5 pixels
    // from the left edge and 187.5 from the bottom, which gives 0.25 and 0.75.
    for (const auto& c : cases) {
        auto hit = engine->GetPhysics().Raycast(camera->ScreenPointToRay(c.screen), 50);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->textureCoord.x, c.uv.x, 1e-4);
        EXPECT_NEAR(hit->textureCoord.y, c.uv.y, 1e-4);
    }
    // Pixel 300 is 75 pixels left of the plane's edge, so the ray passes it.
    EXPECT_FALSE(engine->GetPhysics().Raycast(camera->ScreenPointToRay({300, 500}), 50));
}

}  // namespace
}  // namespace tinta
