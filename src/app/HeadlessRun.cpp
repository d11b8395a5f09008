#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/App.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/RecordingAudioBackend.h"
#include "platform/headless/RecordingHostPlatform.h"
#include "platform/render/SoftwareRenderer.h"

namespace tinta {

int RunHeadless(const AppOptions& options) {
    std::error_code ec;
    // A folder opens as a stream that reads nothing, which would pass for an empty script.
    std::ifstream script;
    if (!std::filesystem::is_directory(options.scriptPath, ec)) script.open(options.scriptPath);
    if (!script.is_open()) {
        std::cerr << "tinta: cannot read script " << options.scriptPath << "\n";
        return 2;
    }
    SoftwareRenderer* renderer = nullptr;
    auto engine = CreateAppEngine(options, [&](Engine& e) {
        e.SetService<AudioBackend>(std::make_shared<RecordingAudioBackend>());
        auto host = std::make_shared<RecordingHostPlatform>();
        host->locale = options.locale;
        e.SetService<HostPlatform>(host);
        renderer = &InstallSoftwareRenderer(e);
    });
    VirtualClock clock(options.frameTime);
    HeadlessOptions runOptions = AppHeadlessOptions(options.shotsDir);
    // The frame at --size as the app shows it now; a shot before the first frame draws one.
    runOptions.writeShot = [&](const std::string& path) {
        renderer->RenderFrame(*engine);
        return renderer->WriteFramePng(path);
    };
    HeadlessRunner runner(*engine, clock, runOptions);
    return runner.RunScript(script);
}

}  // namespace tinta
