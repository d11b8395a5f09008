// The desktop frame loop: window events into the engine, a frame on the real clock, the software
// frame shown when it changed, about 60 frames a second and, while nothing happens, a sleep until the
// next routine or delayed call is due or an event arrives.
#include <chrono>
#include <cmath>
#include <iostream>
#include <limits>
#include <thread>

#include "app/App.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/scene/Clock.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlHostPlatform.h"
#include "platform/sdl/SdlWindow.h"

namespace tinta {

namespace {

constexpr double FrameSeconds = 1.0 / 60;
// Frames without a redraw before the loop waits for events instead of spinning.
constexpr int IdleFramesBeforeWaiting = 10;

double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Wall seconds until the scheduler has something due; infinity when nothing waits on game time.
double SecondsUntilDue(Engine& engine) {
    const double due = engine.Routines().NextDueTime();
    const double scale = engine.Time().timeScale;
    if (std::isinf(due) || scale <= 0) return std::numeric_limits<double>::infinity();
    return std::max(0.0, (due - engine.Routines().Now()) / scale);
}

int WaitMilliseconds(double seconds) {
    constexpr double Longest = std::numeric_limits<int>::max();
    return static_cast<int>(std::min(std::ceil(seconds * 1000), Longest));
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
    double slept = 0;  // wall seconds of the last idle wait
    while (true) {
        const double frameStart = WallSeconds();
        if (!window.PumpEvents(*engine)) break;
        if (host->QuitRequested() || engine->QuitRequested()) {
            if (!engine->IsPaused()) engine->SendApplicationPause(true);
            break;
        }
        // The clock caps a frame's step against stalls; an idle wait is no stall, and the routine
        // it waited for must find its time reached.
        engine->RunFrame(std::max(clock.NextFrameDelta(), slept));
        slept = 0;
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
            // Something due within a frame is met by the normal frame pace below.
            const double untilDue = SecondsUntilDue(*engine) - (WallSeconds() - frameStart);
            if (untilDue > FrameSeconds) {
                const double waitStart = WallSeconds();
                window.WaitForEvent(WaitMilliseconds(untilDue));
                slept = WallSeconds() - waitStart;
                continue;
            }
        }
        const double left = FrameSeconds - (WallSeconds() - frameStart);
        if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
    }
    return 0;
}

}  // namespace tinta
