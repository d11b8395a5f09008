// The desktop frame loop: window events into the engine, a frame on the real clock, the software
// frame shown when it changed, about 60 frames a second and, while nothing at all is pending, a sleep
// until the engine's next due time, the toast's end or an event.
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
constexpr const char* AppIcon = "UI/logo";  // also installed as the desktop's application icon

double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int WaitMilliseconds(double seconds) {
    constexpr double Longest = std::numeric_limits<int>::max();
    return static_cast<int>(std::min(std::ceil(seconds * 1000), Longest));
}

}  // namespace

int RunWindowed(const AppOptions& options) {
    SdlWindow window;
    std::string error;
    if (!window.Open("Tinta", options.sizeGiven ? options.width : 0, options.height, error)) {
        std::cerr << "tinta: cannot open a window (" << error << "); use --headless --script FILE\n";
        return 2;
    }
    auto host = std::make_shared<SdlHostPlatform>();
    SoftwareRenderer* renderer = nullptr;
    auto engine = CreateAppEngine(options, [&](Engine& e) {
        // The remembered placement lives in the preferences; the scenes are fitted to the final size.
        if (!options.sizeGiven) window.RestorePlacement(e.Prefs());
        if (const auto logo = e.Assets().LoadTexture(AppIcon)) window.SetIcon(*logo);
        window.Show();
        e.SetScreenSize(window.PixelWidth(), window.PixelHeight());
        e.SetService<AudioBackend>(std::make_shared<SdlAudioBackend>(e.Assets()));
        e.SetService<HostPlatform>(host);
        renderer = &InstallSoftwareRenderer(e);
    });
    host->KeepScreenOn(true);

    RealClock clock;
    uint64_t presented = 0;
    std::string shownToast;
    double slept = 0;  // wall seconds of the last idle wait
    // Frames are paced to deadlines, so the sleep's overshoot is not added to every frame (the
    // loader counts frames, and 300 of them should take 5 s).
    double nextFrameAt = WallSeconds();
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
        // A frame that changed the picture may be part of a movement the engine does not track.
        const bool changed = renderer->FrameVersion() != presented || toast != shownToast;
        if (changed) {
            window.Present(renderer->Frame(), toast);
            presented = renderer->FrameVersion();
            shownToast = toast;
        }
        if (!changed) {
            // Something due within a frame is met by the normal frame pace below; a toast on screen
            // is due when it goes.
            const double untilDue = std::min(engine->SecondsUntilDue() - (WallSeconds() - frameStart),
                                             host->SecondsUntilToastChange(WallSeconds()));
            if (untilDue > FrameSeconds) {
                const double waitStart = WallSeconds();
                window.WaitForEvent(WaitMilliseconds(untilDue));
                slept = WallSeconds() - waitStart;
                nextFrameAt = WallSeconds();
                continue;
            }
        }
        // A late frame moves the deadlines on rather than running a burst of frames to catch up.
        nextFrameAt = std::max(nextFrameAt + FrameSeconds, WallSeconds() - FrameSeconds);
        const double left = nextFrameAt - WallSeconds();
        if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
    }
    window.SavePlacement(engine->Prefs());
    return 0;
}

}  // namespace tinta
