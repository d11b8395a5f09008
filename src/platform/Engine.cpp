/*
 * Advances the clocks and drives input, routines, scenes and the renderer through a frame. Game
 * time is real time multiplied by timeScale, and the fixed steps follow game time. RunFrame
 * handles pending destroys after each phase that can run game code, before the next phase starts.
 * SecondsUntilDue is the counterpart for a host loop, telling it how long RunFrame has nothing to
 * do.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace tinta {

Engine::Engine(EngineServices services)
    : preferences(std::move(services.preferences)),
      dataFolder(std::move(services.dataFolder)),
      resources(std::move(services.resources)),
      scheduler(time),
      scenes(*this) {
    if (!preferences) preferences = MakeMemoryPreferences();
    if (!dataFolder) dataFolder = std::make_unique<DataFolder>(DataFolder::DefaultRoot());
    if (!resources) resources = std::make_unique<Resources>();
}

Engine::~Engine() = default;

void Engine::SetScreenSize(int width, int height) {
    if (width == screenWidth && height == screenHeight) return;
    screenWidth = std::max(1, width);
    screenHeight = std::max(1, height);
    MarkChanged();
    scenes.SendScreenResize();
}

std::vector<Camera*> Engine::Cameras() const {
    std::vector<Camera*> out;
    for (Camera* c : cameras)
        if (c->IsActiveAndEnabled() && !c->Object().IsDestroyed()) out.push_back(c);
    // Stable, so cameras of equal depth keep the order they were registered in.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

void Engine::RegisterCamera(Camera* camera) {
    if (std::find(cameras.begin(), cameras.end(), camera) == cameras.end()) cameras.push_back(camera);
    MarkChanged();
}

void Engine::UnregisterCamera(Camera* camera) {
    std::erase(cameras, camera);
    MarkChanged();
}

// Goes through the cameras in drawing order and lets later matches replace earlier ones. Cameras
// that render into a texture are passed over; null when no camera draws the layer.
Camera* Engine::CameraDrawing(const GameObject& object) const {
    Camera* result = nullptr;
    for (Camera* c : Cameras())
        if (!c->targetTexture && c->Draws(object.Layer())) result = c;
    return result;
}

void Engine::RunFrame(double dt) {
    ++time.frameCount;
    time.unscaledDeltaTime = dt;
    time.unscaledTime += dt;
    time.deltaTime = dt * time.timeScale;
    time.time += time.deltaTime;

    input.BeginFrame();

    // Catches up in whole steps and leaves the rest for later frames: with steps of 0.02 s, a
    // first frame of 0.05 s runs two and carries 0.01 s over. The epsilon keeps rounding from
    // putting off a step that is just due.
    while (time.fixedTime + time.fixedDeltaTime <= time.time + TimeEpsilon) {
        time.fixedTime += time.fixedDeltaTime;
        scheduler.ResumeFixedUpdate();
        scenes.ProcessDestroys();
    }

    scenes.RunStartsAndUpdates();
    scenes.ProcessDestroys();

    scheduler.ResumeFrame();
    scenes.ProcessDestroys();

    if (frameRenderer) frameRenderer->RenderFrame(*this);

    scheduler.ResumeEndOfFrame();
    scenes.ProcessDestroys();

    // Comes last, so the frame's updates, drawing and end-of-frame routines have all finished
    // before a pending load is handled.
    scenes.ProcessSceneLoad();
}

double Engine::SecondsUntilDue() const {
    if (input.HasPendingEvents() || input.IsHeld() || scenes.HasPendingWork()) return 0;
    const double due = scheduler.NextDueTime();
    if (due <= scheduler.Now()) return 0;
    if (std::isinf(due)) return due;
    // Stopped game time never reaches a timed wait.
    if (time.timeScale <= 0) return std::numeric_limits<double>::infinity();
    // Due times are in game time, the result in real time: a wait 2 s ahead at timeScale 0.5 takes
    // 4 s.
    return std::max(0.0, (due - scheduler.Now()) / time.timeScale);
}

void Engine::SendApplicationPause(bool pause) {
    // Hosts may report the same state repeatedly; only a change reaches the scenes.
    if (paused == pause) return;
    paused = pause;
    scenes.SendApplicationPause(pause);
    scenes.ProcessDestroys();
}

void Engine::AddStateReporter(std::string key, StateReporter reporter) {
    // A known key gets its reporter replaced in place, so keys stay unique and keep their order.
    for (auto& [k, r] : reporters)
        if (k == key) {
            r = std::move(reporter);
            return;
        }
    reporters.emplace_back(std::move(key), std::move(reporter));
}

}  // namespace tinta
