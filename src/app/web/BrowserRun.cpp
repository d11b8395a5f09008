// The browser's frame loop: the page's events reach the engine through WebPage, a frame runs at
// each of the browser's animation frames, the software frame is shown when it changed and the data
// written meanwhile goes to the browser's storage. The assets the first screen does not need are
// fetched once it shows.
#include <emscripten.h>

#include <memory>

#include "app/App.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/scene/Clock.h"
#include "platform/web/WebAssetDelivery.h"
#include "platform/web/WebAudioBackend.h"
#include "platform/web/WebBrowser.h"
#include "platform/web/WebHostPlatform.h"
#include "platform/web/WebPage.h"

namespace tinta {

namespace {

struct BrowserApp {
    std::shared_ptr<WebHostPlatform> host;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<WebPage> page;
    std::shared_ptr<WebAssetDelivery> delivery;
    SoftwareRenderer* renderer = nullptr;
    RealClock clock;
    uint64_t presented = 0;
};

void RunFrame(void* data) {
    BrowserApp& app = *static_cast<BrowserApp*>(data);
    Engine& engine = *app.engine;
    if (app.host->QuitRequested() || engine.QuitRequested()) {
        if (!engine.IsPaused()) engine.SendApplicationPause(true);
        tinta_persist();
        emscripten_cancel_main_loop();
        tinta_show_closed();
        return;
    }
    // The shown size can change without a resize event (the browser's own bars, a turn of the phone).
    app.page->FitCanvas();
    engine.RunFrame(app.clock.NextFrameDelta());
    if (app.renderer->FrameVersion() != app.presented) {
        app.page->Present(app.renderer->Frame());
        app.presented = app.renderer->FrameVersion();
        app.delivery->Start();
    }
    tinta_persist();
}

}  // namespace

int RunWindowed(const AppOptions& options) {
    // Lives as long as the page: the browser calls the loop after this function has returned.
    static BrowserApp app;
    app.host = std::make_shared<WebHostPlatform>();
    app.delivery = std::make_shared<WebAssetDelivery>();
    app.engine = CreateAppEngine(options, [&](Engine& e) {
        app.page = std::make_unique<WebPage>(e);
        e.SetAssetDelivery(app.delivery);
        e.SetService<AudioBackend>(std::make_shared<WebAudioBackend>(e.Assets()));
        e.SetService<HostPlatform>(app.host);
        app.renderer = &InstallSoftwareRenderer(e);
    });
    app.host->KeepScreenOn(true);
    emscripten_set_main_loop_arg(RunFrame, &app, 0, true);
    return 0;
}

}  // namespace tinta
