/*
 * Checks when coroutine routines and delayed calls run, against the engine's virtual clock of 60
 * frames per second. Waiter supplies one small routine for each kind of wait and records what
 * resumed, and when, in marks or order. A test starts routines by name, moves the clock with
 * Frames and then inspects those records. StartRoutine runs a routine up to its first real wait
 * before it returns, so some effects are there before any frame has run.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/scene/GameObject.h"

namespace tinta {
namespace {

using testing::EngineTest;

// Records (frame, time) at the points where its routines resume.
class Waiter : public Component {
public:
    struct Mark {
        std::string what;
        uint64_t frame;
        double time;
    };
    std::vector<Mark> marks;
    std::vector<std::string> order;

    void Note(const std::string& what) { marks.push_back({what, Time().frameCount, Time().time}); }

    Routine WaitSeconds(double s) {
        co_await Seconds(s);
        Note("seconds");
    }
    Routine WaitNext() {
        co_await NextFrame();
        Note("next");
    }
    Routine WaitEnd() {
        co_await EndOfFrame();
        Note("end");
    }
    Routine WaitFixed() {
        co_await FixedUpdate();
        Note("fixed");
    }
    // The tag is taken by value because the coroutine outlives the call that made it; a reference
    // could dangle by the first resume. The loop never returns, so only stopping it, or
    // deactivating or destroying its object, ends it.
    Routine Loop(std::string tag) {
        while (true) {
            co_await Seconds(0.1);
            Note(tag);
        }
    }
    Routine Inner() {
        order.push_back("inner-start");
        co_await Seconds(0.05);
        order.push_back("inner-end");
    }
    Routine Outer() {
        order.push_back("outer-start");
        co_await Inner();
        order.push_back("outer-end");
    }
    // Each level waits for the one below and then counts itself, so Countdown(2) raises the
    // counter three times, for depths 0, 1 and 2. No level waits for time or a frame.
    Routine Countdown(int depth) {
        if (depth > 0) co_await Countdown(depth - 1);
        ++unwound;
    }
    int unwound = 0;
    Routine StopsItself() {
        order.push_back("before");
        // The name must match the one the test passes to StartRoutine. The routine is executing at
        // this moment, so stopping takes effect only once it suspends.
        StopRoutine("self");
        order.push_back("still-runs-to-its-wait");
        co_await NextFrame();
        order.push_back("never");
    }
    void Update() override { order.push_back("update"); }
};

class RoutineTest : public EngineTest {
protected:
    // The component belongs to its scene object, which belongs to the engine; this is only a
    // reference, bound after the base fixture has made the engine.
    Waiter& waiter = engine->Scenes().CreateObject("W").AddComponent<Waiter>();
};

TEST_F(RoutineTest, EachWaitKindResumesAtItsExactVirtualTime) {
    Frames(1);  // frame 1, t = 1/60
    waiter.StartRoutine("s", waiter.WaitSeconds(0.2));
    waiter.StartRoutine("n", waiter.WaitNext());
    waiter.StartRoutine("e", waiter.WaitEnd());
    waiter.StartRoutine("f", waiter.WaitFixed());
    // Runs up to frame 14, one beyond the last expected resume. The 0.2 s wait ends at 1/60 +
    // 12/60 = 13/60.
    Frames(13);
    ASSERT_EQ(waiter.marks.size(), 4u);
    // The first fixed step after t = 1/60 is at 0.02 (frame 2); next frame is 2; end of frame is the
    // next frame's end (started outside a frame); 0.2 s after 1/60 is reached at frame 13.
    struct Expect {
        const char* what;
        uint64_t frame;
    } expected[] = {{"fixed", 2}, {"next", 2}, {"end", 2}, {"seconds", 13}};
    // The order of the marks is checked too: within frame 2 the fixed step comes first, then the
    // next-frame wait, then the end of the frame.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(waiter.marks[i].what, expected[i].what);
        EXPECT_EQ(waiter.marks[i].frame, expected[i].frame) << expected[i].what;
    }
    EXPECT_NEAR(waiter.marks[3].time, 13.0 / 60, 1e-9);
}

TEST_F(RoutineTest, StopByNameEndsEveryInstance) {
    waiter.StartRoutine("loop", waiter.Loop("a"));
    waiter.StartRoutine("loop", waiter.Loop("b"));
    waiter.StartRoutine("other", waiter.Loop("c"));
    Frames(6);  // 0.1 s
    // One mark from each of the three loops. The two that share a name run independently until
    // they are stopped together.
    EXPECT_EQ(waiter.marks.size(), 3u);
    EXPECT_TRUE(waiter.IsRoutineRunning("loop"));
    waiter.StopRoutine("loop");
    EXPECT_FALSE(waiter.IsRoutineRunning("loop"));
    waiter.marks.clear();
    Frames(6);
    ASSERT_EQ(waiter.marks.size(), 1u);
    EXPECT_EQ(waiter.marks[0].what, "c");
}

TEST_F(RoutineTest, DeactivationEndsRoutinesButNotDelayedCalls) {
    int calls = 0;
    waiter.StartRoutine("loop", waiter.Loop("a"));
    waiter.Invoke("later", 0.1, [&] { ++calls; });
    waiter.Object().SetActive(false);
    // The routine is gone as soon as the object is switched off, with no frame in between.
    EXPECT_EQ(engine->Routines().RunningCount(), 0);
    // 12 frames are 0.2 s, twice the delay, so a call that wrongly repeated would be counted
    // twice.
    Frames(12);
    EXPECT_TRUE(waiter.marks.empty());
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, NextDueTimeIsTheEarliestWait) {
    // Infinity means that nothing is waiting.
    EXPECT_EQ(engine->Routines().NextDueTime(), std::numeric_limits<double>::infinity());
    waiter.StartRoutine("s", waiter.WaitSeconds(0.5));
    waiter.Invoke("later", 0.25, [] {});
    EXPECT_DOUBLE_EQ(engine->Routines().NextDueTime(), 0.25);
    waiter.StartRoutine("n", waiter.WaitNext());
    // A wait for the next frame counts as due at once, so it comes before both timed waits.
    EXPECT_DOUBLE_EQ(engine->Routines().NextDueTime(), 0.0);
}

TEST_F(RoutineTest, DelayedCallCanBeCancelled) {
    int calls = 0;
    waiter.Invoke("later", 0.05, [&] { ++calls; });
    EXPECT_TRUE(waiter.IsInvoking("later"));
    waiter.CancelInvoke("later");
    Frames(10);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(waiter.IsInvoking("later"));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndFirst) {
    waiter.StartRoutine("outer", waiter.Outer());
    Frames(4);
    std::vector<std::string> steps;
    // Update writes to the same list in every frame, so its entries are removed before the order
    // is compared.
    for (const auto& s : waiter.order)
        if (s != "update") steps.push_back(s);
    EXPECT_EQ(steps, (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-end"}));
}

// Each sub-routine ends without waiting: the whole chain ends at once, and a deep one does not take
// the stack with it.
TEST_F(RoutineTest, ChainOfSubRoutinesThatNeverWaitEndsAtOnce) {
    // Deep enough that resuming each outer routine from inside the one it waited for could exhaust
    // the call stack.
    constexpr int Depth = 100000;
    waiter.StartRoutine("chain", waiter.Countdown(Depth));
    EXPECT_EQ(waiter.unwound, Depth + 1);
    EXPECT_EQ(engine->Routines().RunningCount(), 0);
}

TEST_F(RoutineTest, RoutineThatStopsItselfEndsAtItsNextWait) {
    waiter.StartRoutine("self", waiter.StopsItself());
    Frames(2);
    // The first two entries were written inside StartRoutine, before any Update could add its own.
    EXPECT_EQ(waiter.order[0], "before");
    EXPECT_EQ(waiter.order[1], "still-runs-to-its-wait");
    // Two frames are more than the wait needs, so a routine that was still alive would have
    // written this entry.
    EXPECT_EQ(std::count(waiter.order.begin(), waiter.order.end(), "never"), 0);
    EXPECT_EQ(engine->Routines().RunningCount(), 0);
}

TEST_F(RoutineTest, DestroyingTheObjectEndsItsRoutines) {
    waiter.StartRoutine("loop", waiter.Loop("a"));
    engine->Scenes().Destroy(waiter.Object());
    Frames(10);
    // Only the engine is asked here, because the waiter reference may no longer be valid once its
    // object is destroyed.
    EXPECT_EQ(engine->Routines().RunningCount(), 0);
}

}  // namespace
}  // namespace tinta
