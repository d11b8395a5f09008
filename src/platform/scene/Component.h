// Behaviour attached to a GameObject, with the engine's lifecycle:
// Awake (creation) -> OnEnable (becoming active) -> Start (once, before its first Update) ->
// Update (each frame) -> OnDisable (becoming inactive) -> OnDestroy; OnApplicationPause when the app
// goes to or returns from the background, OnScreenResize when the screen changes size.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/Routine.h"

namespace tinta {

class Engine;
class GameObject;
class Input;
struct GameTime;

class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& Object() const { return *owner; }
    Engine& GetEngine() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    // Lifecycle hooks
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // The screen changed size: every component, active or not, even one not yet awoken, fits itself
    // again, so a hidden screen is right when it is shown.
    virtual void OnScreenResize() {}
    // A named message with one string argument (host messages, SendMessage); true when handled.
    virtual bool OnMessage(std::string_view /*method*/, std::string_view /*argument*/) { return false; }
    // True while the component changes things by itself in the coming frames (a clip still moving,
    // content gliding): a host loop that sleeps until the next event must keep running frames.
    virtual bool IsBusy() const { return false; }

    // Timed routines, addressed by name; deactivating or destroying the object ends them.
    void StartRoutine(std::string name, Routine routine);
    void StopRoutine(const std::string& name);
    void StopAllRoutines();
    bool IsRoutineRunning(const std::string& name) const;

    // Delayed calls; they outlive deactivation (only destruction or a cancel ends them).
    void Invoke(std::string name, double seconds, std::function<void()> call);
    void CancelInvoke(const std::string& name);
    void CancelAllInvokes();
    bool IsInvoking(const std::string& name) const;

    // Shortcuts to the engine's services.
    const GameTime& Time() const;
    Input& GetInput() const;
    // The active object with that name, or nullptr.
    GameObject* Find(std::string_view name) const;

private:
    friend class GameObject;
    friend class SceneManager;
    GameObject* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed = false;
    bool activatedInUpdatePass = false;  // switched on by another component's Update this frame
    bool wakePending = false;            // created inside a build scope, lifecycle not yet begun
    size_t registryIndex = 0;            // position in the scene manager's registry
};

}  // namespace tinta
