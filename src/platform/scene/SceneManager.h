// The object world: root objects, the component registry in creation order, lifecycle dispatch,
// deferred destruction and scene loading by build index.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tinta {

class Component;
class Engine;
class GameObject;

using SceneBuilder = std::function<void(Engine&)>;

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    // Scenes
    void RegisterScene(int buildIndex, SceneBuilder builder);
    // Replaces the scene at the end of this frame: every object not marked to survive is destroyed,
    // then the scene is built.
    void LoadScene(int buildIndex);
    // The same, after a few frames in which the current scene keeps running and drawing.
    void LoadSceneAsync(int buildIndex);
    void ReloadActiveScene() { LoadScene(activeScene); }
    int ActiveSceneIndex() const { return activeScene; }
    bool IsLoading() const { return pendingScene >= 0; }
    // A load, a destruction, a first Start or a busy component waits for the next frame.
    bool HasPendingWork() const;
    static constexpr int AsyncLoadFrames = 3;  // frames a background load takes

    // Objects
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // The first active object with that name, depth first over the roots in creation order.
    GameObject* Find(std::string_view name) const;
    // Destroyed at the end of the current frame phase.
    void Destroy(GameObject& object);
    void DontDestroyOnLoad(GameObject& object);
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots; }
    // Every active object, depth first.
    std::vector<GameObject*> ActiveObjects() const;

    // Lifecycle waits while a scene (or any group of objects) is built, so Awake sees the whole group.
    class BuildScope {
    public:
        explicit BuildScope(SceneManager& scenes);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        SceneManager& scenes;
    };

    // Engine-internal hooks, in frame order.
    void RunStartsAndUpdates();
    void ProcessDestroys();
    void ProcessSceneLoad();  // end of frame
    void SendApplicationPause(bool paused);
    void SendScreenResize();

    // Called by GameObject and Component.
    void OnComponentAttached(Component& component);
    void OnActivationChanged(GameObject& object, bool nowActive);
    void OnComponentEnabledChanged(Component& component);

private:
    friend class GameObject;
    void WakeIfActive(Component& component);
    void Activate(Component& component);
    void Deactivate(Component& component, bool objectDeactivated);
    void ApplyActivation(GameObject& object, bool nowActive);
    void DestroyNow(GameObject& object);
    void CallDestroyHooks(GameObject& object);
    void BuildScene(int buildIndex);

    Engine& engine;
    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<Component*> registry;  // creation order; nullptr for destroyed entries
    std::vector<Component*> deferredWake;
    std::vector<GameObject*> pendingDestroy;
    std::map<int, SceneBuilder> builders;
    int buildDepth = 0;
    bool updatePass = false;  // the Update calls of a frame are running
    std::vector<Component*> activatedInUpdatePass;
    int activeScene = -1;
    int pendingScene = -1;
    int pendingFrames = 0;
};

}  // namespace tinta
