/*
 * Drives Input without a window: events are queued by hand, BeginFrame turns them into the state
 * of one frame, and the getters read that state. The tests pin down how queued events spread over
 * frames. A press and its release need separate frames, typed text is joined and lasts one frame,
 * and dropped files stay until they are taken. Fingers and mouse feed the same primary pointer,
 * but only fingers count as touches.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/Input.h"

namespace tinta {
namespace {

// A quick tap's press and release, even two taps, can all arrive before one frame: each edge of the
// pointer gets a frame of its own, so no screen sees a press and a release cancel out.
TEST(Input, TapsQueuedWithinOneFrameEachGetTheirOwnFrames) {
    constexpr int Mouse = -1;  // else a finger's source id
    // The pairs cover one source tapping twice, two different fingers, and a change between finger
    // and mouse in both orders.
    const std::vector<std::vector<int>> cases = {{7, 7}, {Mouse, Mouse}, {7, 8}, {7, Mouse}, {Mouse, 7}};
    for (const auto& taps : cases) {
        SCOPED_TRACE(::testing::PrintToString(taps));
        Input input;
        for (const int source : taps) {
            if (source == Mouse) {
                input.QueueMouseButton(true, {10, 20});
                input.QueueMouseButton(false, {10, 20});
            } else {
                input.QueueFingerDown(source, {10, 20});
                input.QueueFingerUp(source, {10, 20});
            }
        }
        // Four events are waiting before the first BeginFrame, and each call may use up just one.
        // For {7, Mouse} the frames are finger down, finger up, mouse down, mouse up. In a release
        // frame the button no longer reads as held, yet the finger is still listed, with phase
        // Ended.
        for (const int source : taps)
            for (const bool pressFrame : {true, false}) {
                input.BeginFrame();
                EXPECT_EQ(input.GetMouseButtonDown(0), pressFrame);
                EXPECT_EQ(input.GetMouseButton(0), pressFrame);
                EXPECT_EQ(input.GetMouseButtonUp(0), !pressFrame);
                // An ASSERT, because GetTouch(0) below needs a touch to be there.
                ASSERT_EQ(input.TouchCount(), source == Mouse ? 0 : 1);
                if (source != Mouse) {
                    EXPECT_EQ(input.GetTouch(0).phase, pressFrame ? TouchPhase::Began : TouchPhase::Ended);
                }
            }
        // One more frame shows that the last release does not linger and that the queue is empty.
        input.BeginFrame();
        EXPECT_FALSE(input.GetMouseButtonDown(0) || input.GetMouseButton(0) || input.GetMouseButtonUp(0));
        EXPECT_EQ(input.TouchCount(), 0);
        EXPECT_FALSE(input.HasPendingEvents());
    }
}

TEST(Input, SecondFingerIsTouchOneAndDoesNotMoveThePrimaryPointer) {
    Input input;
    input.QueueFingerDown(3, {0, 0});
    // A frame between the two fingers settles that source 3 is the primary one.
    input.BeginFrame();
    input.QueueFingerDown(9, {100, 0});
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
    // The id is the finger's slot, counted from 0, not the source number 9 it was queued with.
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    input.QueueFingerMove(9, {120, 5});
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    // From x 100 to 120, measured against the position in the frame before.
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
    // Two frames have passed since the drop. Taking the files also clears them, so they are handed
    // out once.
    EXPECT_EQ(input.TakeDroppedFiles(), std::vector<std::string>{"/tmp/a.png"});
    EXPECT_FALSE(input.HasDroppedFiles());
}

TEST(Input, BackKeyCountsOnRelease) {
    Input input;
    input.QueueKey("escape", true);
    // Both edges are queued before one frame, so the release is held over to the second. Back is
    // reported there and for that frame only.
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
