#include <gtest/gtest.h>

#include "platform/input/Input.h"

namespace tinta {
namespace {

TEST(Input, QuickTapWithinOneFrameStillGivesDownThenUp) {
    Input input;
    input.QueueFingerDown(7, {10, 20});
    input.QueueFingerUp(7, {10, 20});
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_FALSE(input.GetMouseButtonUp(0));
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.GetMouseButton(0));
}

TEST(Input, SecondFingerIsTouchOneAndDoesNotMoveThePrimaryPointer) {
    Input input;
    input.QueueFingerDown(3, {0, 0});
    input.BeginFrame();
    input.QueueFingerDown(9, {100, 0});
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    input.QueueFingerMove(9, {120, 5});
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(1).deltaPosition.x, 20);
    EXPECT_EQ(input.MousePosition().x, 0);
}

TEST(Input, MouseIsThePrimaryPointerWithoutTouches) {
    Input input;
    input.QueueMouseButton(true, {5, 6});
    input.BeginFrame();
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_EQ(input.TouchCount(), 0);
    input.QueueMouseMove({7, 8});
    input.BeginFrame();
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_EQ(input.MousePosition().y, 8);
    input.QueueMouseButton(false, {7, 8});
    input.BeginFrame();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
}

TEST(Input, TypedTextLastsOneFrameAndDropsWaitUntilTaken) {
    Input input;
    input.QueueText("/tmp/");
    input.QueueText("é.png");
    input.QueueDroppedFile("/tmp/a.png");
    input.BeginFrame();
    EXPECT_EQ(input.TypedText(), "/tmp/é.png");
    input.BeginFrame();
    EXPECT_EQ(input.TypedText(), "");
    ASSERT_TRUE(input.HasDroppedFiles()) << "a drop waits through frames for a screen that takes it";
    EXPECT_EQ(input.TakeDroppedFiles(), std::vector<std::string>{"/tmp/a.png"});
    EXPECT_FALSE(input.HasDroppedFiles());
}

TEST(Input, BackKeyCountsOnRelease) {
    Input input;
    input.QueueKey("escape", true);
    input.QueueKey("escape", false);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown("escape"));
    EXPECT_FALSE(input.BackKeyUp());
    input.BeginFrame();
    EXPECT_TRUE(input.BackKeyUp());
    input.BeginFrame();
    EXPECT_FALSE(input.BackKeyUp());
}

}  // namespace
}  // namespace tinta
