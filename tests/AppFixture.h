// The whole app, headless, on a fresh temporary data folder: scenario tests drive it through the
// same script steps a user's session would produce (tap, drag, pinch, back key, wait).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/App.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/RecordingAudioBackend.h"
#include "platform/headless/RecordingHostPlatform.h"
#include "platform/render/SoftwareRenderer.h"

namespace tinta::testing {

// The options of a headless app of that size on a data folder, its shots written there too.
inline AppOptions HeadlessAppOptions(int width, int height, const std::filesystem::path& dataDir) {
    AppOptions options;
    options.headless = true;
    options.width = width;
    options.height = height;
    options.dataDir = dataDir.string();
    options.shotsDir = dataDir.string();
    return options;
}

class AppTest : public ::testing::Test {
protected:
    // Starts the app; call it from the test (or SetUp) once the data folder is prepared as needed.
    void StartApp(int width = 540, int height = 960) {
        SetLogEnabled(false);
        AppOptions options = HeadlessAppOptions(width, height, dataDir);
        options.importFile = importFile;
        audio = std::make_shared<RecordingAudioBackend>();
        host = std::make_shared<RecordingHostPlatform>();
        host->locale = locale;
        engine = CreateAppEngine(options, [this](Engine& e) {
            e.SetService<AudioBackend>(audio);
            e.SetService<HostPlatform>(host);
            if (withRenderer) renderer = &InstallSoftwareRenderer(e);
        });
        runner = std::make_unique<HeadlessRunner>(*engine, clock, AppHeadlessOptions(dataDir.string()));
    }

    // Runs script steps (one per line); the test fails with the runner's message on a failing step.
    void Steps(const std::string& script) {
        size_t start = 0;
        int line = 0;
        while (start <= script.size()) {
            size_t end = script.find('\n', start);
            if (end == std::string::npos) end = script.size();
            ++line;
            const std::string step = script.substr(start, end - start);
            ASSERT_TRUE(runner->RunStep(step))
                << "step " << line << " \"" << step << "\": " << runner->Error();
            start = end + 1;
        }
    }

    // Ends the app (its teardown runs as on quitting) so a test can start it again on the same data.
    void StopApp() {
        runner.reset();
        engine.reset();
    }

    ~AppTest() override {
        StopApp();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    static std::filesystem::path FreshFolder() {
        std::random_device rd;
        auto path = std::filesystem::temp_directory_path() /
                    ("tinta-app-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path);
        return path;
    }

    std::filesystem::path dataDir = FreshFolder();
    std::string locale = "en_US.UTF-8";    // the system locale the host reports
    std::string importFile;                // --import FILE of the next start
    bool withRenderer = false;             // draw frames, as the window and headless runs do
    SoftwareRenderer* renderer = nullptr;  // set when withRenderer
    VirtualClock clock;
    std::shared_ptr<RecordingAudioBackend> audio;
    std::shared_ptr<RecordingHostPlatform> host;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<HeadlessRunner> runner;
};

}  // namespace tinta::testing
