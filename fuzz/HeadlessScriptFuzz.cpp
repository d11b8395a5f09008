// The headless script language on arbitrary text, run on a small engine (a camera, a button, the
// host bridge, the paint plane) through the runner's public entry point, so that the harness does
// not depend on how the runner reads its steps.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "TempFolder.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace {

// A script may ask for any number of frames; past this the engine quits, which ends the run, so
// one execution stays within milliseconds.
constexpr int FrameBudget = 2000;

class FrameBudgetKeeper : public tinta::Component {
public:
    void Update() override {
        if (++frames >= FrameBudget) GetEngine().RequestQuit();
    }

private:
    int frames = 0;
};

// Answers one host message, as the app's bridge object does.
class HostBridge : public tinta::Component {
public:
    bool OnMessage(std::string_view method, std::string_view) override { return method == "Toastuj"; }
};

// "shot" and "dump" write to any path the script names; a fuzzer must not choose paths on this
// machine, so lines that mention them are dropped (case-insensitively, to stay on the safe side).
std::string WithoutFileSteps(std::string_view text) {
    std::string kept;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        std::string lower = line;
        for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
        if (lower.find("shot") == std::string::npos && lower.find("dump") == std::string::npos) {
            kept += line;
            kept += '\n';
        }
        start = end + 1;
    }
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tinta::SetLogEnabled(false);
    static const tinta::fuzz::TempFolder folder("tinta-fuzz-headless");
    // The runner reports a failing step on stderr; thousands of executions a second would only
    // drown the fuzzer's own output.
    static std::streambuf* const quietErrors = std::cerr.rdbuf(nullptr);
    (void)quietErrors;

    tinta::EngineServices services;
    services.dataFolder = std::make_unique<tinta::DataFolder>(folder.Path());
    tinta::Engine engine(std::move(services));
    tinta::GameObject& hud = engine.Scenes().CreateObject("HudCamera");
    hud.SetLocalPosition({100, 0, -10});
    hud.AddComponent<tinta::Camera>();
    tinta::GameObject& button = engine.Scenes().CreateObject("OkButton");
    button.SetLocalPosition({101, 2, 0});
    button.AddComponent<tinta::BoxCollider>(tinta::Vec3{}, tinta::Vec3{1, 1, 0.1f});
    engine.Scenes().CreateObject("Communication").AddComponent<HostBridge>();
    tinta::GameObject& planeCamera = engine.Scenes().CreateObject("rtCamera");
    planeCamera.SetLocalPosition({0, 0, -10});
    planeCamera.AddComponent<tinta::Camera>();
    engine.Scenes().CreateObject("PaintPlaneCol").AddComponent<tinta::PlaneMeshCollider>();
    engine.Scenes().CreateObject("FrameBudget").AddComponent<FrameBudgetKeeper>();

    tinta::VirtualClock clock;
    tinta::HeadlessOptions options;
    options.shotsDir = folder.Path().string();
    options.paintPlane = "PaintPlaneCol";
    options.hostBridge = "Communication";
    tinta::HeadlessRunner runner(engine, clock, options);
    std::istringstream script(WithoutFileSteps(std::string_view(reinterpret_cast<const char*>(data), size)));
    runner.RunScript(script);
    return 0;
}
