/*
 * Runs small text scripts through a HeadlessRunner and checks what they do to a live engine. The
 * fixture builds a scene of a camera, a button with a collider and an object named "Bridge" for
 * host messages. Results are read from three places: PressCounter on the bridge object, which
 * samples the input each time it updates, the engine's frame count, and the JSON from Snapshot.
 * Failing scripts are judged by the return code, Error and the text on stderr.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "EngineFixture.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"

namespace tinta {
namespace {

using testing::EngineTest;

// Counts presses and releases the way a touch button sees them.
class PressCounter : public Component {
public:
    int downs = 0, ups = 0, backs = 0, touchesSeen = 0;
    std::string message;
    int resizes = 0;
    void Update() override {
        // Down and up are true only in the frame of the edge, so adding them as 0 or 1 counts
        // presses, not the frames a button is held.
        downs += GetInput().GetMouseButtonDown(0);
        ups += GetInput().GetMouseButtonUp(0);
        backs += GetInput().BackKeyUp();
        touchesSeen = std::max(touchesSeen, GetInput().TouchCount());
    }
    void OnScreenResize() override { ++resizes; }
    bool OnMessage(std::string_view method, std::string_view argument) override {
        // Returning false says the message is not known here, which the failing "host
        // NoSuchMessage" script depends on.
        if (method != "Toastuj") return false;
        message = argument;
        return true;
    }
};

class HeadlessRunnerTest : public EngineTest {
protected:
    // The base class has already made the engine, and clock is declared above runner so that it
    // exists first. Options is static because it is called before this class's members are ready.
    HeadlessRunnerTest() : runner(*engine, clock, Options(folder.string())) {
        GameObject& cam = engine->Scenes().CreateObject("HudCamera");
        // The camera stands far from the origin and the button one unit right of it and two above.
        // A mapping from world to screen that left out the camera's position would put the button
        // off the screen.
        cam.SetLocalPosition({100, 0, -10});
        cam.AddComponent<Camera>();
        GameObject& button = engine->Scenes().CreateObject("OkButton");
        button.SetLocalPosition({101, 2, 0});
        button.AddComponent<BoxCollider>(Vec3{}, Vec3{1, 1, 0.1f});
        // The engine's scene owns the component and counter only borrows it. The engine is reset
        // in the base destructor, after this class's members are gone.
        counter = &engine->Scenes().CreateObject("Bridge").AddComponent<PressCounter>();
    }
    static HeadlessOptions Options(const std::string& shotsDir) {
        HeadlessOptions options;
        options.shotsDir = shotsDir;
        options.hostBridge = "Bridge";
        // Snapshot uses this name to tell the preferences database from the files it lists.
        options.preferencesFile = "prefs.db";
        return options;
    }
    int Run(const std::string& script) {
        std::istringstream in(script);
        return runner.RunScript(in);
    }

    VirtualClock clock;
    HeadlessRunner runner;
    PressCounter* counter = nullptr;
};

TEST_F(HeadlessRunnerTest, StepsDriveInputAndTheClock) {
    ASSERT_EQ(Run("# a comment\n"
                  "tap OkButton\n"
                  "wait 0.5   # half a second\n"
                  "key back\n"
                  "pinch 270 480 100 300 0.2\n"
                  "host Toastuj Hello there\n"),
              0)
        << runner.Error();
    // One press comes from the tap and one from the pinch's first finger. The second finger raises
    // touchesSeen to 2 but is not a press.
    EXPECT_EQ(counter->downs, 2);
    EXPECT_EQ(counter->ups, 2);
    EXPECT_EQ(counter->backs, 1);
    EXPECT_EQ(counter->touchesSeen, 2);
    EXPECT_EQ(counter->message, "Hello there");
    // tap 2 + wait 30 + key 2 + pinch (2 downs, 12 moves, 2 ups) + host 1
    EXPECT_EQ(engine->Time().frameCount, 51u);
}

TEST_F(HeadlessRunnerTest, TapHitsTheCentreOfTheNamedCollider) {
    // The comma operator finishes the tap before the snapshot is taken.
    const auto json = (Run("tap OkButton\n"), runner.Snapshot());
    // 540 x 960 screen, size 5: 96 px per world unit; (101, 2) is 96 px right and 192 px above centre.
    EXPECT_NE(json.find(R"({"name":"OkButton","rect":[318,624,96,96]})"), std::string::npos) << json;
}

TEST_F(HeadlessRunnerTest, ResizeRefitsTheSceneOncePerNewSizeAndRunsAFrame) {
    ASSERT_EQ(Run("resize 1080x1920\nresize 1080x1920\n"), 0) << runner.Error();
    EXPECT_EQ(engine->ScreenWidth(), 1080);
    EXPECT_EQ(engine->ScreenHeight(), 1920);
    // The second resize names the size already in force, so the objects hear of it once, yet both
    // steps run a frame.
    EXPECT_EQ(counter->resizes, 1);
    EXPECT_EQ(engine->Time().frameCount, 2u);
    // Taps find the button where the new size shows it: 192 px per world unit.
    const auto json = (Run("tap OkButton\n"), runner.Snapshot());
    // The centre is now (540 + 192, 960 + 384) = (732, 1344), less half of 192 on each axis.
    EXPECT_NE(json.find(R"({"name":"OkButton","rect":[636,1248,192,192]})"), std::string::npos) << json;
    EXPECT_EQ(counter->downs, 1);
}

TEST_F(HeadlessRunnerTest, FailingStepReportsItsLineAndStops) {
    // Numbers are first held to the general range, then to the step's own. "wait 20000" passes the
    // first but comes to 1,200,000 frames at 60 a second, over the cap; "wait 1e12" already fails
    // the first.
    struct Case {
        const char* script;
        int line;  // of the failing step
        const char* error;
    } cases[] = {
        {"wait 1\ntap Missing\nwait 5\n", 2, "no active object named \"Missing\""},
        {"tap HudCamera\n", 1, "\"HudCamera\" has no enabled collider"},
        {"jump 3\n", 1, "unknown step \"jump\""},
        {"wait soon\n", 1, "usage: wait SECONDS"},
        {"host NoSuchMessage\n", 1, "\"Bridge\" has no message NoSuchMessage"},
        {"release\n", 1, "release without press"},
        {"host\n", 1, "usage: host MESSAGE [ARG]"},
        {"tap-at 10\n", 1, "usage: tap-at X Y"},
        {"background now\n", 1, "usage: background"},
        // Values that would overflow a frame count or a float coordinate, or make a wait do nothing.
        {"wait nan\n", 1, "usage: wait SECONDS"},
        {"wait -1\n", 1, "usage: wait SECONDS (SECONDS from 0, at most 1000000 frames)"},
        {"wait 1e12\n", 1, "usage: wait SECONDS (numbers from -1000000 to 1000000)"},
        {"wait 20000\n", 1, "usage: wait SECONDS (SECONDS from 0, at most 1000000 frames)"},
        {"frames 99999999999\n", 1, "usage: frames N (numbers from -1000000 to 1000000)"},
        {"frames 2.5\n", 1, "usage: frames N (N a whole number from 0 to 1000000)"},
        {"tap-at 1e39 0\n", 1, "usage: tap-at X Y (numbers from -1000000 to 1000000)"},
        {"drag 0 0 10 10 1e5\n", 1,
         "usage: drag X1 Y1 X2 Y2 SECONDS (SECONDS from 0, at most 1000000 frames)"},
        {"pinch 270 480 -5 100 0.2\n", 1, "usage: pinch CX CY FROM TO SECONDS (FROM and TO from 0)"},
        {"tap-uv 0.5 0.5\n", 1, "this app names no paint plane"},
        {"resize 540\n", 1, "usage: resize WxH (from 16x16 to 8192x8192)"},
        {"resize 15x960\n", 1, "usage: resize WxH (from 16x16 to 8192x8192)"},
        {"resize 540x9000\n", 1, "usage: resize WxH (from 16x16 to 8192x8192)"},
        {"resize 540x960.5\n", 1, "usage: resize WxH (from 16x16 to 8192x8192)"},
        {"resize 540x960 now\n", 1, "usage: resize WxH"},
    };
    // The cases share one runner, so each run has to count lines from 1 again and replace the
    // error left by the run before.
    for (const auto& c : cases) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Run(c.script), 1) << c.script;
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(runner.Error(), c.error);
        // The line number appears only on stderr; Error holds the bare message.
        EXPECT_EQ(err, "line " + std::to_string(c.line) + ": " + c.error + "\n");
    }
}

TEST_F(HeadlessRunnerTest, SnapshotListsPreferencesAndFiles) {
    engine->Prefs().SetString("jezik", "Engleski");
    engine->Prefs().SetInt("korak1", 1);
    engine->Data().CreateFolder(engine->Data().Root() + "/Progress");
    const std::vector<uint8_t> bytes(10, 7);
    engine->Data().Write(engine->Data().Root() + "/Progress/Photo3.png", bytes);
    // This name only begins with the configured preferences file, so leaving it out takes more
    // than a match on the exact name.
    engine->Data().Write(engine->Data().Root() + "/prefs.db-wal", bytes);
    const std::string json = runner.Snapshot();
    EXPECT_NE(json.find(R"("preferences":{"jezik":"Engleski","korak1":1})"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("Progress/Photo3.png":10)"), std::string::npos) << json;
    // The preferences database and its companions are listed by key, not as files.
    EXPECT_EQ(json.find("prefs.db"), std::string::npos) << json;
}

}  // namespace
}  // namespace tinta
