#include "platform/headless/HeadlessRunner.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/Engine.h"
#include "platform/io/JsonWriter.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"

namespace tinta {

namespace {
constexpr int Finger0 = 0;
constexpr int Finger1 = 1;

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

std::optional<double> Number(const std::string& text) {
    try {
        size_t used = 0;
        const double v = std::stod(text, &used);
        if (used != text.size() || !std::isfinite(v)) return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

std::string KeyName(std::string key) {
    if (key == "back") return "escape";
    return key;
}
}  // namespace

HeadlessRunner::HeadlessRunner(Engine& engine, VirtualClock& clock, HeadlessOptions options)
    : engine(engine), clock(clock), options(std::move(options)) {}

void HeadlessRunner::Frames(int count) {
    for (int i = 0; i < count && !engine.QuitRequested(); ++i) engine.RunFrame(clock.NextFrameDelta());
}

void HeadlessRunner::Wait(double seconds) {
    Frames(static_cast<int>(std::ceil(seconds / clock.FrameTime() - 1e-6)));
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
        if (engine.QuitRequested()) break;
    }
    return 0;
}

std::optional<Vec2> HeadlessRunner::ObjectCentre(const std::string& name) {
    GameObject* object = engine.Scenes().Find(name);
    if (!object) {
        Fail("no active object named \"" + name + "\"");
        return std::nullopt;
    }
    Collider* collider = nullptr;
    for (const auto& c : object->Components())
        if (auto* col = dynamic_cast<Collider*>(c.get()); col && col->Enabled()) collider = col;
    if (!collider) {
        Fail("\"" + name + "\" has no enabled collider");
        return std::nullopt;
    }
    Camera* camera = engine.CameraDrawing(*object);
    if (!camera) {
        Fail("no camera draws \"" + name + "\"");
        return std::nullopt;
    }
    const Vec3 s = camera->WorldToScreenPoint(collider->WorldBounds().Center());
    return Vec2{s.x, s.y};
}

std::optional<Vec2> HeadlessRunner::PlanePoint(float u, float v) {
    GameObject* plane = engine.Scenes().Find("PaintPlaneCol");
    PlaneMeshCollider* collider = plane ? plane->GetComponent<PlaneMeshCollider>() : nullptr;
    if (!collider) {
        Fail("no active paint plane \"PaintPlaneCol\" with a plane collider");
        return std::nullopt;
    }
    Camera* camera = nullptr;
    if (GameObject* rt = engine.Scenes().Find("rtCamera")) camera = rt->GetComponent<Camera>();
    if (!camera) camera = engine.CameraDrawing(*plane);
    if (!camera) {
        Fail("no camera sees the paint plane");
        return std::nullopt;
    }
    const Vec3 s = camera->WorldToScreenPoint(collider->PointAt({u, v}));
    return Vec2{s.x, s.y};
}

void HeadlessRunner::Tap(Vec2 at) {
    engine.GetInput().QueueFingerDown(Finger0, at);
    Frames(1);
    engine.GetInput().QueueFingerUp(Finger0, at);
    Frames(1);
    pointer = at;
}

std::string HeadlessRunner::OutputPath(const std::string& file) const {
    std::filesystem::path p(file);
    if (p.is_relative()) p = std::filesystem::path(options.shotsDir) / p;
    std::error_code ec;
    std::filesystem::create_directories(p.parent_path(), ec);
    return p.string();
}

bool HeadlessRunner::RunStep(const std::string& rawLine) {
    std::string line = rawLine.substr(0, rawLine.find('#'));
    const auto w = Words(line);
    if (w.empty()) return true;
    const std::string& step = w[0];
    auto arity = [&](size_t lo, size_t hi) { return w.size() - 1 >= lo && w.size() - 1 <= hi; };
    std::vector<double> n;
    auto numbers = [&](size_t from) {
        n.clear();
        for (size_t i = from; i < w.size(); ++i) {
            auto v = Number(w[i]);
            if (!v) return false;
            n.push_back(*v);
        }
        return true;
    };
    Input& input = engine.GetInput();

    if (step == "wait") {
        if (!arity(1, 1) || !numbers(1) || n[0] < 0) return Fail("usage: wait SECONDS");
        Wait(n[0]);
    } else if (step == "frames") {
        if (!arity(1, 1) || !numbers(1) || n[0] < 0) return Fail("usage: frames N");
        Frames(static_cast<int>(n[0]));
    } else if (step == "tap") {
        if (!arity(1, 1)) return Fail("usage: tap NAME");
        auto at = ObjectCentre(w[1]);
        if (!at) return false;
        Tap(*at);
    } else if (step == "tap-at") {
        if (!arity(2, 2) || !numbers(1)) return Fail("usage: tap-at X Y");
        Tap({float(n[0]), float(n[1])});
    } else if (step == "tap-uv") {
        if (!arity(2, 2) || !numbers(1)) return Fail("usage: tap-uv U V");
        auto at = PlanePoint(float(n[0]), float(n[1]));
        if (!at) return false;
        Tap(*at);
    } else if (step == "press") {
        if (!arity(2, 2) || !numbers(1)) return Fail("usage: press X Y");
        if (pressed) return Fail("press while already pressed");
        pointer = {float(n[0]), float(n[1])};
        input.QueueFingerDown(Finger0, pointer);
        pressed = true;
        Frames(1);
    } else if (step == "move") {
        if (!arity(2, 2) || !numbers(1)) return Fail("usage: move X Y");
        if (!pressed) return Fail("move without press");
        pointer = {float(n[0]), float(n[1])};
        input.QueueFingerMove(Finger0, pointer);
        Frames(1);
    } else if (step == "release") {
        if (!arity(0, 0)) return Fail("usage: release");
        if (!pressed) return Fail("release without press");
        input.QueueFingerUp(Finger0, pointer);
        pressed = false;
        Frames(1);
    } else if (step == "drag") {
        if (!arity(5, 5) || !numbers(1) || n[4] < 0) return Fail("usage: drag X1 Y1 X2 Y2 SECONDS");
        const Vec2 a{float(n[0]), float(n[1])};
        const Vec2 b{float(n[2]), float(n[3])};
        const int steps = std::max(1, static_cast<int>(std::lround(n[4] / clock.FrameTime())));
        input.QueueFingerDown(Finger0, a);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            const float t = float(i) / steps;
            input.QueueFingerMove(Finger0, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
            Frames(1);
        }
        input.QueueFingerUp(Finger0, b);
        Frames(1);
        pointer = b;
    } else if (step == "pinch") {
        if (!arity(5, 5) || !numbers(1) || n[4] < 0 || n[2] < 0 || n[3] < 0)
            return Fail("usage: pinch CX CY FROM TO SECONDS");
        const Vec2 c{float(n[0]), float(n[1])};
        const float from = float(n[2]) / 2;
        const float to = float(n[3]) / 2;
        const int steps = std::max(1, static_cast<int>(std::lround(n[4] / clock.FrameTime())));
        input.QueueFingerDown(Finger0, {c.x - from, c.y});
        Frames(1);
        input.QueueFingerDown(Finger1, {c.x + from, c.y});
        Frames(1);
        float half = from;
        for (int i = 1; i <= steps; ++i) {
            half = from + (to - from) * float(i) / steps;
            input.QueueFingerMove(Finger0, {c.x - half, c.y});
            input.QueueFingerMove(Finger1, {c.x + half, c.y});
            Frames(1);
        }
        input.QueueFingerUp(Finger1, {c.x + half, c.y});
        Frames(1);
        input.QueueFingerUp(Finger0, {c.x - half, c.y});
        Frames(1);
    } else if (step == "wheel") {
        if (!arity(3, 3) || !numbers(1)) return Fail("usage: wheel X Y STEPS");
        input.QueueMouseMove({float(n[0]), float(n[1])});
        input.QueueWheel({0, float(n[2])}, {float(n[0]), float(n[1])});
        Frames(1);
    } else if (step == "key") {
        if (!arity(1, 1)) return Fail("usage: key NAME");
        input.QueueKey(KeyName(w[1]), true);
        Frames(1);
        input.QueueKey(KeyName(w[1]), false);
        Frames(1);
    } else if (step == "background") {
        if (!arity(0, 0)) return Fail("usage: background");
        engine.SendApplicationPause(true);
        Frames(1);
    } else if (step == "foreground") {
        if (!arity(0, 0)) return Fail("usage: foreground");
        engine.SendApplicationPause(false);
        Frames(1);
    } else if (step == "host") {
        if (w.size() < 2) return Fail("usage: host MESSAGE [ARG]");
        // The argument is the rest of the line, so a toast text may hold spaces.
        std::string argument;
        if (w.size() > 2) {
            const size_t at = line.find(w[2], line.find(w[1]) + w[1].size());
            argument = line.substr(at);
            while (!argument.empty() && std::isspace(static_cast<unsigned char>(argument.back())))
                argument.pop_back();
        }
        GameObject* bridge = engine.Scenes().Find("Communication");
        if (!bridge) return Fail("no active object named \"Communication\"");
        if (!bridge->SendMessage(w[1], argument)) return Fail("\"Communication\" has no message " + w[1]);
        Frames(1);
    } else if (step == "shot") {
        if (!arity(1, 1)) return Fail("usage: shot FILE");
        if (!options.writeShot) return Fail("this run has no renderer");
        if (!options.writeShot(OutputPath(w[1]))) return Fail("could not write " + w[1]);
    } else if (step == "dump") {
        if (!arity(1, 1)) return Fail("usage: dump FILE");
        std::ofstream out(OutputPath(w[1]));
        out << Snapshot() << "\n";
        if (!out) return Fail("could not write " + w[1]);
    } else {
        return Fail("unknown step \"" + step + "\"");
    }
    return true;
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
    for (const auto& [path, size] : engine.Data().AllFiles()) {
        // The preferences database lives beside the data tree; its keys are listed above.
        if (path.rfind(PreferencesFileName, 0) == 0) continue;
        json.Field(path, static_cast<int64_t>(size));
    }
    json.EndObject();
    json.Key("objects").BeginArray();
    for (Collider* collider : engine.GetPhysics().ActiveColliders()) {
        const GameObject& object = collider->Object();
        Camera* camera = engine.CameraDrawing(object);
        json.BeginObject().Field("name", object.Name());
        if (camera) {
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
