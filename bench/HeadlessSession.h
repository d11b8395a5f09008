// The whole app in one process, headless on a virtual clock with the software renderer, as
// `tinta --headless` runs it, driven by script steps: what the app benchmarks measure.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/App.h"
#include "core/StoredKeys.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/RecordingAudioBackend.h"
#include "platform/headless/RecordingHostPlatform.h"
#include "platform/headless/VirtualClock.h"
#include "platform/io/Preferences.h"
#include "platform/render/SoftwareRenderer.h"

namespace tinta {

class HeadlessSession {
public:
    // A session on the data folder, at a screen size in pixels.
    explicit HeadlessSession(const std::filesystem::path& dataDir, int width = 540, int height = 960) {
        // The tutorial counts as watched, so the paint screen's buttons are live from the first opening.
        {
            auto prefs = MakeSqlitePreferences(dataDir / PreferencesFileName);
            prefs->SetString(keys::ShowTutorial, keys::Marker);
            for (int step = 1; step <= 6; ++step) prefs->SetInt(stored::KorakKey(step), 1);
        }
        AppOptions options;
        options.headless = true;
        options.dataDir = dataDir.string();
        options.shotsDir = dataDir.string();
        options.width = width;
        options.height = height;
        // The same services as a headless run of the program, the renderer included.
        engine = CreateAppEngine(options, [](Engine& e) {
            e.SetService<AudioBackend>(std::make_shared<RecordingAudioBackend>());
            e.SetService<HostPlatform>(std::make_shared<RecordingHostPlatform>());
            InstallSoftwareRenderer(e);
        });
        clock = std::make_unique<VirtualClock>(options.frameTime);
        runner = std::make_unique<HeadlessRunner>(*engine, *clock, AppHeadlessOptions(dataDir.string()));
    }

    bool Step(const std::string& line) {
        ++steps;
        if (runner->RunStep(line)) return true;
        std::fprintf(stderr, "step %ld \"%s\": %s\n", steps, line.c_str(), runner->Error().c_str());
        return false;
    }
    long Steps() const { return steps; }

private:
    std::unique_ptr<Engine> engine;
    std::unique_ptr<VirtualClock> clock;
    std::unique_ptr<HeadlessRunner> runner;
    long steps = 0;
};

}  // namespace tinta
