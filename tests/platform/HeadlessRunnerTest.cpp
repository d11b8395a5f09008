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
    void Update() override {
        downs += GetInput().GetMouseButtonDown(0);
        ups += GetInput().GetMouseButtonUp(0);
        backs += GetInput().BackKeyUp();
        touchesSeen = std::max(touchesSeen, GetInput().TouchCount());
    }
    bool OnMessage(std::string_view method, std::string_view argument) override {
        if (method != "Toastuj") return false;
        message = argument;
        return true;
    }
};

class HeadlessRunnerTest : public EngineTest {
protected:
    HeadlessRunnerTest() : runner(*engine, clock, Options(folder.string())) {
        GameObject& cam = engine->Scenes().CreateObject("HudCamera");
        cam.SetLocalPosition({100, 0, -10});
        cam.AddComponent<Camera>();
        GameObject& button = engine->Scenes().CreateObject("OkButton");
        button.SetLocalPosition({101, 2, 0});
        button.AddComponent<BoxCollider>(Vec3{}, Vec3{1, 1, 0.1f});
        counter = &engine->Scenes().CreateObject("Bridge").AddComponent<PressCounter>();
    }
    static HeadlessOptions Options(const std::string& shotsDir) {
        HeadlessOptions options;
        options.shotsDir = shotsDir;
        options.hostBridge = "Bridge";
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
    EXPECT_EQ(counter->downs, 2);
    EXPECT_EQ(counter->ups, 2);
    EXPECT_EQ(counter->backs, 1);
    EXPECT_EQ(counter->touchesSeen, 2);
    EXPECT_EQ(counter->message, "Hello there");
    // tap 2 + wait 30 + key 2 + pinch (2 downs, 12 moves, 2 ups) + host 1
    EXPECT_EQ(engine->Time().frameCount, 51u);
}

TEST_F(HeadlessRunnerTest, TapHitsTheCentreOfTheNamedCollider) {
    const auto json = (Run("tap OkButton\n"), runner.Snapshot());
    // 540 x 960 screen, size 5: 96 px per world unit; (101, 2) is 96 px right and 192 px above centre.
    EXPECT_NE(json.find(R"({"name":"OkButton","rect":[318,624,96,96]})"), std::string::npos) << json;
}

TEST_F(HeadlessRunnerTest, FailingStepReportsItsLineAndStops) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"wait 1\ntap Missing\nwait 5\n", "no active object named \"Missing\""},
        {"tap HudCamera\n", "\"HudCamera\" has no enabled collider"},
        {"jump 3\n", "unknown step \"jump\""},
        {"wait soon\n", "usage: wait SECONDS"},
        {"host NoSuchMessage\n", "\"Bridge\" has no message NoSuchMessage"},
        {"release\n", "release without press"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.script), 1) << c.script;
        EXPECT_EQ(runner.Error(), c.error);
    }
}

TEST_F(HeadlessRunnerTest, SnapshotListsPreferencesAndFiles) {
    engine->Prefs().SetString("jezik", "Engleski");
    engine->Prefs().SetInt("korak1", 1);
    engine->Data().CreateFolder(engine->Data().Root() + "/Progress");
    const std::vector<uint8_t> bytes(10, 7);
    engine->Data().Write(engine->Data().Root() + "/Progress/Photo3.png", bytes);
    const std::string json = runner.Snapshot();
    EXPECT_NE(json.find(R"("preferences":{"jezik":"Engleski","korak1":1})"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("Progress/Photo3.png":10)"), std::string::npos) << json;
}

}  // namespace
}  // namespace tinta
