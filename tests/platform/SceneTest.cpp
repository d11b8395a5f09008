/*
 * Checks the life of scene objects: the order of their component hooks, activation through the
 * hierarchy, lookup, transforms, scene changes and messages. Recorder components write each hook
 * into one shared log, which a test compares with the exact sequence it expects. Some hooks run
 * straight from the call that causes them, such as Awake and OnEnable from AddComponent, while
 * Start and Update need a frame, so the tests place Frames calls between the steps. A missing,
 * repeated or misplaced hook shows up as a different log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/scene/GameObject.h"

namespace tinta {
namespace {

using testing::EngineTest;

// Writes every lifecycle call into a shared log as "<name>.<hook>".
class Recorder : public Component {
public:
    // The log is held by reference and written until the component is destroyed, so it must live
    // longer than the engine.
    Recorder(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void Awake() override { log.push_back(name + ".Awake"); }
    void OnEnable() override { log.push_back(name + ".OnEnable"); }
    void Start() override { log.push_back(name + ".Start"); }
    void Update() override { log.push_back(name + ".Update"); }
    void OnDisable() override { log.push_back(name + ".OnDisable"); }
    void OnDestroy() override { log.push_back(name + ".OnDestroy"); }
    void OnApplicationPause(bool paused) override { log.push_back(name + (paused ? ".Pause" : ".Resume")); }

private:
    std::vector<std::string>& log;
    std::string name;
};

using Log = std::vector<std::string>;

// The log outlives the engine, whose teardown still calls OnDestroy.
struct LogHolder {
    Log log;
};
// The order of the bases matters. They are destroyed in reverse, so EngineTest takes the engine
// down while the log still exists. A log declared as a member of this class would be destroyed
// before the engine.
class SceneTest : public LogHolder, public EngineTest {};

TEST_F(SceneTest, LifecycleRunsInOrderAcrossFrames) {
    GameObject& object = engine->Scenes().CreateObject("A");
    object.AddComponent<Recorder>(log, "a");
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));
    Frames(2);
    // Start comes once, just before the first Update, and both frames update.
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
    log.clear();
    object.SetActive(false);
    Frames(1);
    // Switching the object on again calls OnEnable but neither Awake nor Start, which belong to
    // the first activation.
    object.SetActive(true);
    Frames(1);
    engine->SendApplicationPause(true);
    engine->SendApplicationPause(false);
    engine->Scenes().Destroy(object);
    Frames(1);
    // An object waiting to be destroyed gets no more updates.
    EXPECT_EQ(log, (Log{"a.OnDisable", "a.OnEnable", "a.Update", "a.Pause", "a.Resume", "a.OnDisable",
                        "a.OnDestroy"}));
}

TEST_F(SceneTest, ActivationCascadesToActiveChildrenOnly) {
    GameObject& parent = engine->Scenes().CreateObject("P");
    GameObject& shown = parent.CreateChild("Shown");
    GameObject& hidden = parent.CreateChild("Hidden");
    hidden.SetActive(false);
    shown.AddComponent<Recorder>(log, "shown");
    // The object is already inactive here, so adding the component calls no hook yet.
    hidden.AddComponent<Recorder>(log, "hidden");
    parent.SetActive(false);
    parent.SetActive(true);
    // An inactive object is not awoken until it becomes active itself.
    EXPECT_EQ(log, (Log{"shown.Awake", "shown.OnEnable", "shown.OnDisable", "shown.OnEnable"}));
    EXPECT_FALSE(hidden.ActiveInHierarchy());
    hidden.SetActive(true);
    // Only the last entry is checked.
    EXPECT_EQ(log.back(), "hidden.OnEnable");
    parent.SetActive(false);
    EXPECT_FALSE(shown.ActiveInHierarchy());
    // The object's own flag is untouched by the parent. Keeping the two states apart is what lets
    // a child return when its parent does.
    EXPECT_TRUE(shown.ActiveSelf());
}

TEST_F(SceneTest, BuildScopeWakesTheWholeGroupAfterItIsBuilt) {
    {
        // While the scope lives, Awake and OnEnable are held back. The inner braces end it before
        // the log is compared.
        SceneManager::BuildScope scope(engine->Scenes());
        GameObject& a = engine->Scenes().CreateObject("A");
        a.AddComponent<Recorder>(log, "a");
        GameObject& b = a.CreateChild("B");
        b.AddComponent<Recorder>(log, "b");
        // B is switched off before the scope ends, so it is never awoken. Without the scope,
        // AddComponent would have called its hooks at once.
        b.SetActive(false);
        EXPECT_TRUE(log.empty());
    }
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));
}

TEST_F(SceneTest, FindSeesOnlyActiveObjectsAndChildrenByIndex) {
    GameObject& root = engine->Scenes().CreateObject("Root");
    GameObject& first = root.CreateChild("First");
    GameObject& second = root.CreateChild("Second");
    second.CreateChild("Deep");
    EXPECT_EQ(root.GetChild(1), &second);
    // An index past the last child gives null.
    EXPECT_EQ(root.GetChild(2), nullptr);
    EXPECT_EQ(engine->Scenes().Find("Deep"), second.GetChild(0));
    second.SetActive(false);
    // Deep is still active by its own flag, but its parent is not, and the search goes by the
    // state in the hierarchy.
    EXPECT_EQ(engine->Scenes().Find("Deep"), nullptr);
    EXPECT_EQ(engine->Scenes().Find("First"), &first);
    engine->Scenes().Destroy(first);
    // Destroy hides the object from lookup at once, while its place among the parent's children is
    // checked only after a frame has passed.
    EXPECT_EQ(engine->Scenes().Find("First"), nullptr);
    Frames(1);
    EXPECT_EQ(root.ChildCount(), 1);
}

TEST_F(SceneTest, WorldPositionComposesParentScale) {
    GameObject& parent = engine->Scenes().CreateObject("P");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalScale({2, 2, 1});
    GameObject& child = parent.CreateChild("C");
    child.SetLocalPosition({1, -1, 3});
    // The local position is scaled by the parent and then shifted: 10 + 1 × 2 = 12, -1 × 2 = -2, 3
    // × 1 = 3.
    EXPECT_EQ(child.WorldPosition(), (Vec3{12, -2, 3}));
    child.SetWorldPosition({14, 0, 0});
    // The way back divides by the scale: (14 - 10) / 2 = 2.
    EXPECT_EQ(child.LocalPosition(), (Vec3{2, 0, 0}));
    // The offset is in world units. As a local offset it would be doubled by the parent's scale
    // and end at y = 8.
    child.Translate({0, 4, 0});
    EXPECT_EQ(child.WorldPosition(), (Vec3{14, 4, 0}));
    EXPECT_EQ(child.WorldScale(), (Vec3{2, 2, 1}));
}

TEST_F(SceneTest, SceneLoadKeepsSurvivorsAndRebuildsTheRest) {
    int builds = 0;
    engine->Scenes().RegisterScene(0, [&](Engine& e) {
        ++builds;
        // The build number goes into the name, so the log tells the first copy of the screen from
        // the rebuilt one.
        e.Scenes().CreateObject("Screen").AddComponent<Recorder>(log, "screen" + std::to_string(builds));
    });
    engine->Scenes().RegisterScene(1, [&](Engine& e) { e.Scenes().CreateObject("Other"); });
    GameObject& bridge = engine->Scenes().CreateObject("Bridge");
    engine->Scenes().DontDestroyOnLoad(bridge);
    engine->Scenes().LoadScene(0);
    Frames(1);
    engine->Scenes().ReloadActiveScene();
    Frames(1);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(engine->Scenes().Find("Bridge"), &bridge);
    // The old screen is disabled and destroyed before the new one is built. The new one ends the
    // log with OnEnable, as its Start waits for the following frame.
    EXPECT_EQ(log, (Log{"screen1.Awake", "screen1.OnEnable", "screen1.Start", "screen1.Update",
                        "screen1.OnDisable", "screen1.OnDestroy", "screen2.Awake", "screen2.OnEnable"}));

    engine->Scenes().LoadSceneAsync(1);
    // After this many frames the old scene must still be there; the swap comes with one frame
    // more.
    Frames(SceneManager::AsyncLoadFrames);
    EXPECT_NE(engine->Scenes().Find("Screen"), nullptr)
        << "the old scene runs while loading in the background";
    Frames(1);
    EXPECT_EQ(engine->Scenes().Find("Screen"), nullptr);
    EXPECT_NE(engine->Scenes().Find("Other"), nullptr);
    EXPECT_EQ(engine->Scenes().ActiveSceneIndex(), 1);
}

// Switches another object on from its Update, as a button opening a dialog does.
class Opener : public Component {
public:
    GameObject* target = nullptr;
    void Update() override {
        if (target) target->SetActive(true);
        // Clearing the target makes the switch happen once, so later frames do not activate the
        // object again.
        target = nullptr;
    }
};

TEST_F(SceneTest, ObjectSwitchedOnDuringUpdatesWaitsForTheNextFrame) {
    GameObject& opener = engine->Scenes().CreateObject("Opener");
    auto& open = opener.AddComponent<Opener>();
    GameObject& dialog = engine->Scenes().CreateObject("Dialog");
    dialog.AddComponent<Recorder>(log, "dialog");
    // This frame gets the dialog's Awake, OnEnable and Start over with, so only the hooks of the
    // second opening appear in the log afterwards.
    Frames(1);
    dialog.SetActive(false);
    log.clear();
    open.target = &dialog;
    Frames(1);
    // Created after the opener, so it would otherwise update in the very frame it was opened.
    EXPECT_EQ(log, (Log{"dialog.OnEnable"}));
    Frames(1);
    EXPECT_EQ(log, (Log{"dialog.OnEnable", "dialog.Update"}));
}

// Hides a child of its own object when the object is hidden.
class HidesChildOnDisable : public Component {
public:
    GameObject* child = nullptr;
    // The pointer is used without a check, so it must be set before the object can be disabled for
    // the first time.
    void OnDisable() override { child->SetActive(false); }
};

TEST_F(SceneTest, ChildHiddenWhileItsParentIsBeingHiddenIsStillDisabled) {
    GameObject& parent = engine->Scenes().CreateObject("Parent");
    GameObject& child = parent.CreateChild("Child");
    child.AddComponent<Recorder>(log, "child");
    parent.AddComponent<HidesChildOnDisable>().child = &child;
    log.clear();
    parent.SetActive(false);
    // The child has two reasons to be disabled, its own flag and the parent's change, which is
    // still in progress. It must hear of it exactly once.
    EXPECT_EQ(log, (Log{"child.OnDisable"}));
    parent.SetActive(true);
    EXPECT_EQ(log, (Log{"child.OnDisable"})) << "the child stays hidden by its own flag";
    child.SetActive(true);
    EXPECT_EQ(log.back(), "child.OnEnable");
}

class Listener : public Component {
public:
    std::string got;
    // The return value tells the sender whether the message was taken. The argument is a view, so
    // it is copied into a string to keep it after the call.
    bool OnMessage(std::string_view method, std::string_view argument) override {
        if (method != "Toastuj") return false;
        got = argument;
        return true;
    }
};

TEST_F(SceneTest, SendMessageReachesTheComponentThatKnowsIt) {
    GameObject& object = engine->Scenes().CreateObject("Communication");
    auto& listener = object.AddComponent<Listener>();
    EXPECT_TRUE(object.SendMessage("Toastuj", "hello"));
    EXPECT_EQ(listener.got, "hello");
    // A message that no component takes gives false.
    EXPECT_FALSE(object.SendMessage("Unknown", ""));
}

}  // namespace
}  // namespace tinta
