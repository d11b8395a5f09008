// The touch-button pattern on a bare engine: two buttons under a HUD camera and a member that
// records its clicks and back actions.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Communication.h"
#include "core/DialogsControl.h"
#include "core/ProcessValues.h"
#include "core/SoundControl.h"
#include "core/StoredKeys.h"
#include "core/ui/TouchButtonComponent.h"
#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/headless/RecordingAudioBackend.h"
#include "platform/input/Input.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"

namespace tinta {
namespace {

// A touch-button component whose actions only write to a log. The action lambdas capture this, so
// the buttons are usable just as long as the component lives.
class RecordingMember : public TouchButtonComponent {
public:
    explicit RecordingMember(TouchButtonRules rules, std::shared_ptr<RecordingAudioBackend> audio)
        : TouchButtonComponent(rules), audio(std::move(audio)) {
        // Registered ahead of "CloseButton" because both tests are Contains and the first match
        // wins; with the two swapped, a click on CloseButtonExit would be logged as
        // "close:CloseButtonExit".
        AddButton("CloseButtonExit", NameTest::Contains,
                  [this](const std::string& n) { Record("exit:" + n); });
        AddButton("CloseButton", NameTest::Contains, [this](const std::string& n) { Record("close:" + n); });
        AddButton("Other", NameTest::Exact, [this](const std::string& n) { Record("other:" + n); });
    }
    std::vector<std::string> log;
    int backs = 0;

protected:
    void BackAction() override { ++backs; }

private:
    // The suffix tells whether the backend holds any event at all, not whether this click made
    // one. After an earlier audible click it stays on until the test calls ClearEvents.
    void Record(const std::string& entry) {
        // The click sound must already have started when the action runs.
        log.push_back(entry + (audio->Events().empty() ? "" : "+sound"));
    }
    std::shared_ptr<RecordingAudioBackend> audio;
};

class TouchButtons : public ::testing::Test {
protected:
    TouchButtons() {
        // Runs before the engine and its components are built, so that they start from reset
        // process-wide values rather than from what an earlier test left.
        ProcessValues::ResetAll();
        engine = std::make_unique<Engine>(EngineServices{
            nullptr, std::make_unique<DataFolder>(std::filesystem::temp_directory_path()), nullptr});
        // The recorder is installed before any AudioSource or SoundControl is created, so that the
        // sounds of the whole test end up in the one event list the tests read.
        engine->SetService<AudioBackend>(audio);
        engine->Prefs().SetString(keys::MusicOn, keys::Marker);
        SceneManager& scenes = engine->Scenes();
        GameObject& cameraObject = scenes.CreateObject("HudCamera");
        cameraObject.SetLocalPosition({100, 0, -10});
        camera = &cameraObject.AddComponent<Camera>();
        GameObject& sounds = scenes.CreateObject(SoundControl::ObjectName);
        // The position in the list selects the sound: entry 0 is the click and entry 2 the music.
        // The null in between keeps the music at index 2.
        sounds.AddComponent<SoundControl>().Sounds = {&sounds.AddComponent<AudioSource>("Sounds/click.wav"),
                                                      nullptr,
                                                      &sounds.AddComponent<AudioSource>("Sounds/music.ogg")};
        for (auto [name, x] :
             {std::pair{"CloseButton", 99.0f}, {"CloseButtonExit", 101.0f}, {"Other", 100.0f}}) {
            GameObject& button = scenes.CreateObject(name);
            // Puts CloseButton at (99, 0), CloseButtonExit at (101, 0) and Other at (100, 2). With
            // boxes 0.8 wide the first two span x 98.6 to 99.4 and 100.6 to 101.4, so no point on
            // screen hits two buttons.
            button.SetLocalPosition({x, name[0] == 'O' ? 2.0f : 0.0f, 0});
            button.AddComponent<BoxCollider>(Vec3{}, Vec3{0.8f, 0.8f, 0.01f});
            button.AddComponent<Animator>();
        }
    }
    // The camera is assigned before the first frame runs, so the member never updates without one.
    // Members of earlier calls stay alive and react to the same input until the test destroys
    // them.
    RecordingMember& AddMember(TouchButtonRules rules) {
        auto& member = engine->Scenes().CreateObject("Member").AddComponent<RecordingMember>(rules, audio);
        member.HudCamera = camera;
        Frames(1);
        return member;
    }
    // Converts a button's centre to the screen position that the input queue expects. The name
    // must belong to an existing object, as the result of Find is dereferenced unchecked.
    Vec2 ScreenOf(const char* name) {
        const Vec3 s = camera->WorldToScreenPoint(engine->Scenes().Find(name)->WorldPosition());
        return {s.x, s.y};
    }
    bool Pressed(const char* name) {
        return engine->Scenes().Find(name)->GetComponent<Animator>()->GetBool("buttonPressed");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->RunFrame(1.0 / 60);
    }
    // Queues the finger and runs one frame to deliver it, so a press already lasts one frame when
    // the next helper is called. Release uses the same finger 0, which pairs the two.
    void Press(Vec2 at) {
        engine->GetInput().QueueFingerDown(0, at);
        Frames(1);
    }
    void Release(Vec2 at) {
        engine->GetInput().QueueFingerUp(0, at);
        Frames(1);
    }
    // Key down and key up fall into separate frames, so one call is one complete keystroke and
    // must count as one back action at most.
    void Back() {
        engine->GetInput().QueueKey("escape", true);
        Frames(1);
        engine->GetInput().QueueKey("escape", false);
        Frames(1);
    }

    // Shared by the fixture, the engine and the members. Declared before the engine, so it is
    // initialised before the constructor body installs it and the fixture lets go of it after the
    // engine is destroyed.
    std::shared_ptr<RecordingAudioBackend> audio = std::make_shared<RecordingAudioBackend>();
    std::unique_ptr<Engine> engine;
    // Points into the scene, which owns the camera; valid while the engine lives.
    Camera* camera = nullptr;
};

TEST_F(TouchButtons, SlidingOffToAnotherButtonClicksNothingAndEndsThePress) {
    auto& member = AddMember({});
    Press(ScreenOf("CloseButton"));
    EXPECT_TRUE(Pressed("CloseButton"));
    // The release lands on a different button than the press. The flag must be cleared on the
    // button that was pressed, and the one under the finger must not react.
    Release(ScreenOf("Other"));
    EXPECT_TRUE(member.log.empty());
    EXPECT_FALSE(Pressed("CloseButton"));
    EXPECT_FALSE(Pressed("Other"));
}

TEST_F(TouchButtons, ATapAndAClickQueuedBeforeOneFrameEachClickOnce) {
    auto& member = AddMember({});
    Input& input = engine->GetInput();
    input.QueueFingerDown(0, ScreenOf("Other"));
    input.QueueFingerUp(0, ScreenOf("Other"));
    input.QueueMouseButton(true, ScreenOf("CloseButton"));
    input.QueueMouseButton(false, ScreenOf("CloseButton"));
    // All four events wait in the queue before the first frame. Five frames leave room for the
    // input to be spread out and would also expose a click that repeats.
    Frames(5);
    // The tap comes first and has no suffix, since Other is silent and nothing has been recorded
    // yet; the mouse click follows with its sound.
    EXPECT_EQ(member.log, (std::vector<std::string>{"other:Other", "close:CloseButton+sound"}));
    EXPECT_FALSE(Pressed("Other"));
    EXPECT_FALSE(Pressed("CloseButton"));
}

TEST_F(TouchButtons, ClickPlaysTheSoundBeforeTheFirstMatchingAction) {
    auto& member = AddMember({});
    Press(ScreenOf("CloseButtonExit"));
    Release(ScreenOf("CloseButtonExit"));
    Press(ScreenOf("Other"));
    Release(ScreenOf("Other"));
    // "CloseButtonExit" also contains "CloseButton": the order of the tests decides. "Other" has no
    // "Button" in its name, so it clicks silently.
    EXPECT_EQ(member.log, (std::vector<std::string>{"exit:CloseButtonExit+sound", "other:Other+sound"}));
    // Both log entries end in "+sound", but the second suffix still stems from the first click's
    // event. The count of one is what shows that Other made no sound.
    EXPECT_EQ(audio->Events().size(), 1u);
}

TEST_F(TouchButtons, ClickSoundRules) {
    struct Case {
        ClickSound rule;
        const char* button;  // nullptr: empty space
        bool sound;
    };
    // EveryClick sounds even on empty space, while IfNameIsButton depends on the name. None and
    // Own are both silent here, so a member with its own sound gets no second one from the base.
    const Case cases[] = {{ClickSound::EveryClick, nullptr, true},
                          {ClickSound::EveryClick, "Other", true},
                          {ClickSound::IfNameIsButton, nullptr, false},
                          {ClickSound::IfNameIsButton, "Other", false},
                          {ClickSound::IfNameIsButton, "CloseButton", true},
                          {ClickSound::None, "CloseButton", false},
                          {ClickSound::Own, "CloseButton", false}};
    for (const Case& c : cases) {
        auto& member = AddMember({.clickSound = c.rule});
        // Cleared after the member's first frame and before the click, so the check sees just what
        // ClickOn caused.
        audio->ClearEvents();
        member.ClickOn(c.button ? c.button : "");
        EXPECT_EQ(!audio->Events().empty(), c.sound)
            << static_cast<int>(c.rule) << " " << (c.button ? c.button : "");
        // Removes the member before the next case adds one with a different rule.
        engine->Scenes().Destroy(member.Object());
        Frames(1);
    }
}

TEST_F(TouchButtons, ClickStartsTheMusicOnlyByTheRuleAndOnAnObject) {
    struct Case {
        bool rule;
        const char* button;  // nullptr: empty space
        bool music;
    };
    // Both conditions are needed: the rule alone does nothing on empty space, and an object alone
    // does nothing without the rule.
    const Case cases[] = {{false, "Other", false}, {true, nullptr, false}, {true, "Other", true}};
    for (const Case& c : cases) {
        // Own keeps the click sound out of the recording; the check below looks for a play of the
        // music clip in particular.
        auto& member = AddMember({.clickSound = ClickSound::Own, .clickStartsMusic = c.rule});
        audio->ClearEvents();
        member.ClickOn(c.button ? c.button : "");
        const auto& events = audio->Events();
        EXPECT_EQ(
            std::any_of(events.begin(), events.end(),
                        [](const auto& e) { return e.action == "play" && e.clip == "Sounds/music.ogg"; }),
            c.music)
            << c.rule << " " << (c.button ? c.button : "");
        engine->Scenes().Destroy(member.Object());
        Frames(1);
    }
}

// The three members live side by side and receive the same keystrokes, so the counts differ by
// rule alone. The Always member goes 1, 2, 2, 3 through the four presses.
TEST_F(TouchButtons, BackKeyRules) {
    auto& always = AddMember({.backKey = BackKeyRule::Always});
    auto& screen = AddMember({.backKey = BackKeyRule::IfNoDialog});
    auto& none = AddMember({.backKey = BackKeyRule::None});
    Back();
    EXPECT_EQ(always.backs, 1);
    EXPECT_EQ(screen.backs, 1);
    EXPECT_EQ(none.backs, 0);

    // A static flag that outlives this test, so it is put back below. The checks in between are
    // EXPECT, not ASSERT, so a failure still reaches that line.
    DialogsControl::dialogActive = true;
    Back();
    EXPECT_EQ(always.backs, 2);
    EXPECT_EQ(screen.backs, 1) << "a screen leaves the back key to the dialog";
    DialogsControl::dialogActive = false;

    Communication::Chartboost = true;
    Back();
    EXPECT_EQ(always.backs, 2) << "the ad overlay takes the back key";
    EXPECT_EQ(screen.backs, 1);
    Communication::Chartboost = false;
    Back();
    EXPECT_EQ(always.backs, 3);
}

TEST_F(TouchButtons, ExtraConditionsOfTravelTimeAndDialog) {
    // The limit is a squared distance: 0.01 allows 0.1 world units of travel.
    auto& library = AddMember({.ignoreTouchesInDialog = true, .maxTravelSquared = 0.01f});
    const Vec2 at = ScreenOf("CloseButton");
    // 0.3 world units apart, still on the same button.
    const float pixelsPerUnit = engine->ScreenHeight() / (2 * camera->orthographicSize);
    Press(at);
    // 0.3 units squared is 0.09, above 0.01. The box reaches 0.4 units from its centre, so the
    // finger is still on the button and the travel rule alone refuses the click.
    Release({at.x + 0.3f * pixelsPerUnit, at.y});
    EXPECT_TRUE(library.log.empty()) << "a drag over the list is no tap";
    Press(at);
    // 0.05 units squared is 0.0025, within the limit, so this one counts.
    Release({at.x + 0.05f * pixelsPerUnit, at.y});
    EXPECT_EQ(library.log.size(), 1u);
    DialogsControl::dialogActive = true;
    Press(at);
    Release(at);
    EXPECT_EQ(library.log.size(), 1u);
    EXPECT_FALSE(Pressed("CloseButton")) << "a press under a dialog does not animate";
    DialogsControl::dialogActive = false;
    // The reference must not be used after this. Without the removal the first member would go on
    // reacting to the presses meant for the second.
    engine->Scenes().Destroy(library.Object());

    auto& myWorks = AddMember({.maxPressSeconds = 0.15});
    Press(at);
    // Six frames at 1/60 s are 0.1 s, below the limit of 0.15 s even with the frame Release adds.
    Frames(6);
    Release(at);
    EXPECT_EQ(myWorks.log.size(), 1u);
    Press(at);
    // Twelve frames are 0.2 s, past the limit.
    Frames(12);
    Release(at);
    EXPECT_EQ(myWorks.log.size(), 1u) << "a long press is no click";
}

TEST_F(TouchButtons, PressAnimationRules) {
    // Under this rule the name decides: Other stays still, while CloseButton is animated from
    // press to release.
    AddMember({.pressAnimation = PressAnimation::ButtonsOnly});
    Press(ScreenOf("Other"));
    EXPECT_FALSE(Pressed("Other"));
    Release(ScreenOf("Other"));
    Press(ScreenOf("CloseButton"));
    EXPECT_TRUE(Pressed("CloseButton"));
    Release(ScreenOf("CloseButton"));
    EXPECT_FALSE(Pressed("CloseButton"));
}

}  // namespace
}  // namespace tinta
