/*
 * Checks how long the engine says its loop may sleep: 0 while work is under way, a finite time for
 * a timed wait, infinity when nothing is pending. The fixture builds a camera and a host object
 * and runs two frames, so that the tests start from rest. They then begin some work, read
 * SecondsUntilDue, run enough frames and expect infinity again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "EngineFixture.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ScrollView.h"

namespace tinta {
namespace {

// The engine's answer to "may the window loop sleep, and how long": each piece of pending work keeps
// it awake, and once that work is over it may sleep until the next event again.
class PendingWorkTest : public testing::EngineTest {
protected:
    PendingWorkTest() {
        // The scene load case loads scene 0, so it has to be registered beforehand.
        engine->Scenes().RegisterScene(0, [](Engine& e) { e.Scenes().CreateObject("Built"); });
        GameObject& cam = engine->Scenes().CreateObject("Cam");
        cam.SetLocalPosition({0, 0, -10});
        cam.AddComponent<Camera>();
        host = &engine->Scenes().CreateObject("Host");
        // The scene load of one case must leave the objects the others use.
        engine->Scenes().DontDestroyOnLoad(cam);
        engine->Scenes().DontDestroyOnLoad(*host);
        Frames(2);
    }
    // A finite wait, however long, is not idle: only infinity means that nothing is due.
    bool Idle() const { return std::isinf(engine->SecondsUntilDue()); }

    GameObject* host = nullptr;
};

class Sleeper : public Component {
public:
    // A wait in seconds has a due time the loop can sleep towards, while the frame waits of
    // FewFrames keep the answer at 0.
    Routine Nap() { co_await Seconds(2); }
    Routine FewFrames() {
        for (int i = 0; i < 3; ++i) co_await NextFrame();
    }
};

TEST_F(PendingWorkTest, NothingPendingMeansSleepUntilAnEvent) {
    EXPECT_TRUE(Idle());
}

TEST_F(PendingWorkTest, EachKindOfWorkKeepsTheLoopAwakeUntilItIsDone) {
    struct Case {
        const char* what;
        std::function<void(Engine&, GameObject&)> begin;
        int framesToFinish;  // frames after which the work is over
    };
    const Case cases[] = {
        {"scene load", [](Engine& e, GameObject&) { e.Scenes().LoadSceneAsync(0); },
         SceneManager::AsyncLoadFrames + 1},
        {"first Start of a new component", [](Engine&, GameObject& h) { h.AddComponent<Sleeper>(); }, 1},
        {"destruction", [](Engine& e, GameObject& h) { e.Scenes().Destroy(*h.GetChild(0)); }, 1},
        {"animation",
         [](Engine&, GameObject& h) { h.AddComponent<Animator>().SetBool("buttonPressed", true); }, 30},
        {"routine waiting for frames",
         [](Engine&, GameObject& h) {
             auto& s = h.AddComponent<Sleeper>();
             s.StartRoutine("f", s.FewFrames());
         },
         4},
        // Last: it stays held.
        {"held pointer",
         [](Engine& e, GameObject&) {
             e.GetInput().QueueMouseButton(true, {10, 10});
         },
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The destruction case removes child 0 of the host, so a child must exist by then. The two
        // frames let the new object and the leftovers of the round before settle.
        engine->Scenes().CreateObject("Child", host);
        Frames(2);
        ASSERT_TRUE(Idle());
        c.begin(*engine, *host);
        EXPECT_EQ(engine->SecondsUntilDue(), 0);
        // Work that does not end leaves no idle state to check. A case after it would fail the
        // idle assertion above.
        if (c.framesToFinish < 0) continue;
        Frames(c.framesToFinish);
        EXPECT_TRUE(Idle()) << "still pending after the work is done";
    }
}

TEST_F(PendingWorkTest, TimedWaitsAndDelayedCallsGiveTheirDueTime) {
    auto& sleeper = host->AddComponent<Sleeper>();
    // Without this frame the first Start of the new component would still be pending, and its 0
    // would hide the due time of the nap.
    Frames(1);
    sleeper.StartRoutine("nap", sleeper.Nap());
    EXPECT_NEAR(engine->SecondsUntilDue(), 2, 1e-9);
    sleeper.Invoke("call", 0.5, [] {});
    // The nearest due time wins: the call after 0.5 s comes before the end of the nap after 2 s.
    EXPECT_NEAR(engine->SecondsUntilDue(), 0.5, 1e-9);
    engine->SetTimeScale(0.5);  // game time runs at half speed: twice the real wait
    EXPECT_NEAR(engine->SecondsUntilDue(), 1, 1e-9);
    engine->SetTimeScale(1);
    Frames(150);
    EXPECT_TRUE(Idle());
}

TEST_F(PendingWorkTest, GlidingScrollContentKeepsTheLoopAwakeUntilItStops) {
    GameObject& content = engine->Scenes().CreateObject("Content");
    auto& scroll = host->AddComponent<ScrollView>();
    scroll.content = &content;
    scroll.contentHeight = 30;
    Frames(1);
    Input& input = engine->GetInput();
    input.QueueMouseButton(true, {270, 300});
    Frames(1);
    // Four moves of 48 a frame (348, 396, 444, 492) give the content speed, and the button is
    // released at the last position.
    for (float y = 348; y <= 492; y += 48) {
        input.QueueMouseMove({270, y});
        Frames(1);
    }
    input.QueueMouseButton(false, {270, 492});
    Frames(2);
    // With no speed left after the release, the next check would say nothing about gliding.
    ASSERT_NE(scroll.Velocity(), 0);
    EXPECT_EQ(engine->SecondsUntilDue(), 0) << "gliding";
    Frames(900);
    EXPECT_TRUE(Idle());
}

}  // namespace
}  // namespace tinta
