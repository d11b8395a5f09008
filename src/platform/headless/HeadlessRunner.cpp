/*
 * Advances the engine frame by frame on virtual time, feeds it a script line by line and renders
 * its state as JSON. RunScript hands each line to RunStep, and the steps come back here through
 * Frames and Wait to let the input they queued take effect. A failing step leaves its reason in
 * error through Fail, which RunScript prints with the line number. Snapshot runs no frame: it
 * describes the state as it stands.
 */
#include "platform/headless/HeadlessRunner.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/Engine.h"
#include "platform/io/JsonWriter.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"

namespace tinta {

HeadlessRunner::HeadlessRunner(Engine& engine, VirtualClock& clock, HeadlessOptions options)
    : engine(engine), clock(clock), options(std::move(options)) {}

void HeadlessRunner::Frames(int count) {
    // A quit request ends the loop early, so fewer than count frames may run.
    for (int i = 0; i < count && !engine.QuitRequested(); ++i) engine.RunFrame(clock.NextFrameDelta());
}

void HeadlessRunner::Wait(double seconds) {
    // The epsilon keeps a wait of exactly k frames from rounding up to k + 1.
    const double frames = std::ceil(seconds / clock.FrameTime() - 1e-6);
    // The clamp works on the double, before the cast, because converting a value outside int's
    // range is undefined. With a frame time of 0.02, a wait of 0.05 gives 2.5 and so 3 frames; a
    // negative wait gives 0.
    Frames(static_cast<int>(std::clamp(frames, 0.0, double(MaxStepFrames))));
}

bool HeadlessRunner::Fail(std::string reason) {
    error = std::move(reason);
    return false;
}

int HeadlessRunner::RunScript(std::istream& script) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        if (!RunStep(line)) {
            std::cerr << "line " << number << ": " << error << "\n";
            return 1;
        }
        // Quitting counts as success: the lines left are neither run nor checked.
        if (engine.QuitRequested()) break;
    }
    return 0;
}

std::string HeadlessRunner::Snapshot() const {
    JsonWriter json;
    json.BeginObject();
    json.Field("scene", engine.Scenes().ActiveSceneIndex());
    json.Field("frame", static_cast<int64_t>(engine.Time().frameCount));
    json.Field("time", engine.Time().time);
    for (const auto& [key, reporter] : engine.StateReporters()) {
        json.Key(key);
        reporter(json);
    }
    json.Key("preferences").BeginObject();
    for (const auto& [key, value] : engine.Prefs().All()) {
        json.Key(key);
        if (const int* i = std::get_if<int>(&value))
            json.Int(*i);
        else
            json.String(std::get<std::string>(value));
    }
    json.EndObject();
    json.Key("files").BeginObject();
    // Compared below as a prefix, so "a.db" also hides "a.db-wal". The empty name needs its own
    // test, as every path starts with it.
    const std::string& hidden = options.preferencesFile;
    for (const auto& [path, size] : engine.Data().AllFiles()) {
        // The preferences database lives beside the data tree; its keys are listed above.
        if (!hidden.empty() && path.rfind(hidden, 0) == 0) continue;
        json.Field(path, static_cast<int64_t>(size));
    }
    json.EndObject();
    json.Key("objects").BeginArray();
    for (Collider* collider : engine.GetPhysics().ActiveColliders()) {
        const GameObject& object = collider->Object();
        // An object that no camera draws is still listed, with its name but without a rect.
        Camera* camera = engine.CameraDrawing(object);
        json.BeginObject().Field("name", object.Name());
        if (camera) {
            // The rect is x, y, width and height: corners projected to (10, 20) and (50, 80) give
            // 10, 20, 40, 60.
            const Bounds b = collider->WorldBounds();
            const Vec3 lo = camera->WorldToScreenPoint(b.min);
            const Vec3 hi = camera->WorldToScreenPoint(b.max);
            json.Key("rect")
                .BeginArray()
                .Number(lo.x)
                .Number(lo.y)
                .Number(hi.x - lo.x)
                .Number(hi.y - lo.y)
                .EndArray();
        }
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    return json.Text();
}

}  // namespace tinta
