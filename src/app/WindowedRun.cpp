// The desktop frame loop: window events into the engine, a frame on the real clock, the software
// frame shown when it changed, about 60 frames a second and a quiet wait while nothing happens.
#include <chrono>
#include <iostream>
#include <thread>

#include "app/App.h"
#include "platform/Clock.h"
#include "platform/SoftwareRenderer.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlHostPlatform.h"
#include "platform/sdl/SdlWindow.h"

namespace tinta {

namespace {

constexpr double FrameSeconds = 1.0 / 60;
// Frames without a redraw before the loop waits for events instead of spinning; the wait is short
// so timed routines still come due close to their time.
constexpr int IdleFramesBeforeWaiting = 10;
constexpr int IdleWaitMilliseconds = 30;

double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int RunWindowed(const AppOptions& options) {
    SdlWindow window;
    std::string error;
    if (!window.Open("Tinta", options.width, options.height, error)) {
        std::cerr << "tinta: cannot open a window (" << error << "); use --headless --script FILE\n";
        return 2;
    }
    AppOptions sized = options;
    sized.width = window.PixelWidth();
    sized.height = window.PixelHeight();

    auto host = std::make_shared<SdlHostPlatform>();
    SoftwareRenderer* renderer = nullptr;
    auto engine = CreateAppEngine(sized, [&](Engine& e) {
        e.SetService<AudioBackend>(std::make_shared<SdlAudioBackend>(e.Assets()));
        e.SetService<HostPlatform>(host);
        renderer = &InstallSoftwareRenderer(e);
    });
    host->KeepScreenOn(true);

    RealClock clock;
    uint64_t presented = 0;
    std::string shownToast;
    int idleFrames = 0;
    while (true) {
        const double frameStart = WallSeconds();
        if (!window.PumpEvents(*engine)) break;
        if (host->QuitRequested() || engine->QuitRequested()) {
            if (!engine->IsPaused()) engine->SendApplicationPause(true);
            break;
        }
        engine->RunFrame(clock.NextFrameDelta());
        const std::string toast = host->ActiveToast(frameStart);
        if (renderer->FrameVersion() != presented || toast != shownToast) {
            window.Present(renderer->Frame(), toast);
            presented = renderer->FrameVersion();
            shownToast = toast;
            idleFrames = 0;
        } else {
            ++idleFrames;
        }
        if (idleFrames >= IdleFramesBeforeWaiting && toast.empty() &&
            !engine->GetInput().HasPendingEvents()) {
            window.WaitForEvent(IdleWaitMilliseconds);
            continue;
        }
        const double left = FrameSeconds - (WallSeconds() - frameStart);
        if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
    }
    return 0;
}

}  // namespace tinta
