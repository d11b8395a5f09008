/*
 * Drives a scroll view through the whole engine: pointer and wheel events are queued on the
 * engine's input, a frame is run to consume them, and the content object's local y is read back.
 * The content starts at y 2, and 30 units of content in a view of 10 leave 20 units of travel, so
 * y runs from 2 at the top (normalized position 1) to 22 at the bottom (0). Expected drag
 * distances are pixel distances divided by 96.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ScrollView.h"

namespace tinta {
namespace {

// 540 × 960 screen, orthographic size 5: 96 pixels per world unit.
class ScrollViewTest : public testing::EngineTest {
protected:
    // GoogleTest builds a new fixture for each test, so no scroll position or velocity carries
    // over from one test to the next.
    ScrollViewTest() {
        GameObject& cam = engine->Scenes().CreateObject("Cam");
        cam.SetLocalPosition({0, 0, -10});
        cam.AddComponent<Camera>();
        content = &engine->Scenes().CreateObject("Content");
        content->SetLocalPosition({0, 2, 0});
        GameObject& view = engine->Scenes().CreateObject("View");
        scroll = &view.AddComponent<ScrollView>();
        scroll->content = content;
        scroll->viewHeight = 10;
        scroll->contentHeight = 30;
        Frames(1);
    }
    // Each of these helpers runs a frame after queueing, so a press, the moves and the release
    // reach the view in separate frames.
    void Press(Vec2 p) {
        engine->GetInput().QueueMouseButton(true, p);
        Frames(1);
    }
    void MoveTo(Vec2 p) {
        engine->GetInput().QueueMouseMove(p);
        Frames(1);
    }
    void Release(Vec2 p) {
        engine->GetInput().QueueMouseButton(false, p);
        Frames(1);
    }

    GameObject* content = nullptr;
    ScrollView* scroll = nullptr;
};

TEST_F(ScrollViewTest, DragMovesContentWithThePointerThenGlidesAndStops) {
    Press({270, 300});
    EXPECT_FALSE(scroll->IsDragging());
    // Four moves of 48 pixels, half a world unit each. The content ends the full 192 / 96 = 2
    // units higher, so the distance covered before the drag was recognised is not lost.
    for (int y = 348; y <= 492; y += 48) MoveTo({270, static_cast<float>(y)});
    EXPECT_TRUE(scroll->IsDragging());
    EXPECT_NEAR(content->LocalPosition().y, 2 + (492 - 300) / 96.0f, 1e-3f);
    Release({270, 492});
    EXPECT_FALSE(scroll->IsDragging());
    EXPECT_TRUE(scroll->PressWasDrag()) << "the release is not a click";
    const float released = content->LocalPosition().y;
    Frames(10);
    EXPECT_GT(content->LocalPosition().y, released) << "inertia";
    Frames(600);
    // The comparison is exact: the glide has to end at zero, not just fade towards it, or the
    // content would keep creeping.
    EXPECT_EQ(scroll->Velocity(), 0);
    const float settled = content->LocalPosition().y;
    Frames(5);
    EXPECT_EQ(content->LocalPosition().y, settled);
}

TEST_F(ScrollViewTest, ScrollingStopsAtTheEnds) {
    scroll->SetNormalizedPosition(0);
    EXPECT_NEAR(content->LocalPosition().y, 2 + 20, 1e-4f);
    scroll->SetNormalizedPosition(1);
    Press({270, 900});
    for (int y = 850; y >= 100; y -= 150) MoveTo({270, static_cast<float>(y)});  // pull the top down
    EXPECT_NEAR(content->LocalPosition().y, 2, 1e-5f);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition(), 1);
    Release({270, 100});
    Frames(30);
    EXPECT_NEAR(content->LocalPosition().y, 2, 1e-5f);
}

TEST_F(ScrollViewTest, TapIsNoDragAndDisabledOrOutsideIgnoresDrags) {
    Press({100, 100});
    // The pointer moves by 3 and 2 pixels, too little to turn the press into a drag.
    MoveTo({103, 102});  // within the threshold
    Release({103, 102});
    EXPECT_FALSE(scroll->PressWasDrag());
    EXPECT_NEAR(content->LocalPosition().y, 2, 1e-6f);

    scroll->scrollEnabled = false;
    Press({100, 100});
    MoveTo({100, 400});
    Release({100, 400});
    EXPECT_NEAR(content->LocalPosition().y, 2, 1e-6f);

    scroll->scrollEnabled = true;
    scroll->viewArea = {-2, -2, 4, 4};  // around the centre only
    Press({270, 50});                   // world y ≈ -4.5
    // This point, world y (400 - 480) / 96 ≈ -0.83, is inside the view area. The content still
    // stays put, because the press began outside it.
    MoveTo({270, 400});
    Release({270, 400});
    EXPECT_NEAR(content->LocalPosition().y, 2, 1e-6f);
}

TEST_F(ScrollViewTest, WheelGlidesLikeAReleasedDragWithinTheSameEnds) {
    const auto wheel = [&](float notches, Vec2 at) {
        engine->GetInput().QueueWheel({0, notches}, at);
        Frames(1);
    };
    // Towards the user: further down the content. The window's first frame after an idle wait spans
    // the whole wait; the glide starts after it.
    engine->GetInput().QueueWheel({0, -2}, {270, 480});
    engine->RunFrame(2.0);
    EXPECT_GT(scroll->Velocity(), 0);
    Frames(600);
    EXPECT_EQ(scroll->Velocity(), 0);
    EXPECT_NEAR(scroll->ScrollOffset(), 2 * scroll->wheelStep, 0.05f);

    // Far more notches back than the two scrolled so far, so only the clamp at the top can give
    // the expected position.
    wheel(30, {270, 480});
    Frames(600);
    EXPECT_NEAR(content->LocalPosition().y, 2, 1e-5f) << "the top stays the top";

    scroll->viewArea = {-2, -2, 4, 4};
    wheel(-2, {270, 50});  // outside the view
    EXPECT_EQ(scroll->Velocity(), 0);
    scroll->wheelAnywhere = true;
    wheel(-2, {270, 50});
    EXPECT_GT(scroll->Velocity(), 0) << "the one list of a screen takes the wheel anywhere";
    Frames(600);
    scroll->SetNormalizedPosition(1);
    scroll->scrollEnabled = false;
    wheel(-2, {270, 480});
    Frames(60);
    EXPECT_NEAR(content->LocalPosition().y, 2, 1e-5f);
}

TEST_F(ScrollViewTest, AGlideGoesAsFarAtAnyFrameRate) {
    float reached[2] = {};
    const double frameTimes[2] = {1.0 / 60, 1.0 / 15};
    for (int i = 0; i < 2; ++i) {
        scroll->SetNormalizedPosition(1);
        engine->GetInput().QueueWheel({0, -3}, {270, 480});
        engine->RunFrame(frameTimes[i]);
        // Ten seconds at either rate, about 600 short frames or 150 long ones, which is enough for
        // both glides to end.
        for (double t = 0; t < 10; t += frameTimes[i]) engine->RunFrame(frameTimes[i]);
        reached[i] = scroll->ScrollOffset();
    }
    EXPECT_NEAR(reached[0], 3 * scroll->wheelStep, 0.02f);
    EXPECT_NEAR(reached[1], reached[0], 0.02f);
}

}  // namespace
}  // namespace tinta
