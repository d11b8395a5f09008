// The engine: owns the object world, the clock values, input, routines, cameras and colliders and
// the platform services, and runs one frame in the fixed order
// input -> fixed steps -> Start/Update -> routines -> destroys -> render -> end of frame -> scene load.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/input/Input.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Preferences.h"
#include "platform/io/Resources.h"
#include "platform/scene/GameTime.h"
#include "platform/scene/Physics.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Scheduler.h"

namespace tinta {

class Camera;
class JsonWriter;

// Draws the frame; the renderer implements it, headless runs may have none.
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    virtual void RenderFrame(Engine& engine) = 0;
};

struct EngineServices {
    std::unique_ptr<Preferences> preferences;  // default: in memory
    std::unique_ptr<DataFolder> dataFolder;    // default: a temporary folder is the caller's job
    std::unique_ptr<Resources> resources;      // default: the built assets
};

class Engine {
public:
    explicit Engine(EngineServices services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    SceneManager& Scenes() { return scenes; }
    Scheduler& Routines() { return scheduler; }
    Input& GetInput() { return input; }
    const GameTime& Time() const { return time; }
    Physics& GetPhysics() { return physics; }
    Preferences& Prefs() { return *preferences; }
    DataFolder& Data() { return *dataFolder; }
    const Resources& Assets() const { return *resources; }
    // Set by a platform whose assets arrive while the program runs.
    void SetAssetDelivery(std::shared_ptr<AssetDelivery> delivery) {
        resources->SetDelivery(std::move(delivery));
    }

    void SetTimeScale(double scale) { time.timeScale = scale; }

    // Screen size in pixels.
    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }
    // Every backend calls this on a size change (a window resized, a browser canvas, a rotation):
    // a new size re-fits the whole scene at once, between frames.
    void SetScreenSize(int width, int height);

    // Enabled cameras of active objects, in drawing order (depth, then creation).
    std::vector<Camera*> Cameras() const;
    void RegisterCamera(Camera* camera);
    void UnregisterCamera(Camera* camera);
    // The camera that draws an object: the last in drawing order whose culling mask has its layer.
    Camera* CameraDrawing(const GameObject& object) const;

    // One frame of dt seconds of real time.
    void RunFrame(double dt);
    // Going to (true) or returning from (false) the background.
    void SendApplicationPause(bool paused);
    bool IsPaused() const { return paused; }

    // Real seconds until a frame has work to do: 0 while input waits or is held, a scene load,
    // destruction, first Start, routine waiting for a frame or busy component (animation, glide) is
    // pending; the time to the next timed wait or delayed call; infinity when nothing is pending,
    // so a host loop may sleep until the next event.
    double SecondsUntilDue() const;

    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    // Anything visible changed since the last rendered frame (the renderer skips idle frames).
    void MarkChanged() { ++changeCount; }
    uint64_t ChangeCount() const { return changeCount; }

    void SetFrameRenderer(FrameRenderer* renderer) { frameRenderer = renderer; }

    // Platform services by type (audio, host bridge, URL opener ...), owned by the engine.
    template <class T>
    void SetService(std::shared_ptr<T> service) {
        services[std::type_index(typeid(T))] = std::move(service);
    }
    template <class T>
    T* Service() const {
        auto it = services.find(std::type_index(typeid(T)));
        if (it == services.end()) return nullptr;
        return std::any_cast<std::shared_ptr<T>>(it->second).get();
    }

    // Subsystems add their process-wide values to state snapshots (headless "dump").
    using StateReporter = std::function<void(JsonWriter&)>;
    void AddStateReporter(std::string key, StateReporter reporter);
    const std::vector<std::pair<std::string, StateReporter>>& StateReporters() const { return reporters; }

private:
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<DataFolder> dataFolder;
    std::unique_ptr<Resources> resources;
    GameTime time;
    Input input;
    Physics physics;
    Scheduler scheduler;
    std::vector<Camera*> cameras;
    int screenWidth = 540;
    int screenHeight = 960;
    bool paused = false;
    bool quitRequested = false;
    uint64_t changeCount = 1;
    FrameRenderer* frameRenderer = nullptr;
    std::unordered_map<std::type_index, std::any> services;
    std::vector<std::pair<std::string, StateReporter>> reporters;
    // Declared last: destroying the world runs OnDestroy hooks that still use the members above.
    SceneManager scenes;
};

}  // namespace tinta
