/*
 * Runs the app in-process as a reference for window tests. The constructor builds an engine with
 * recording services and a software renderer, then a runner that drives it on the virtual clock.
 * Step and Resize advance the app; Frame and Rects read the state they leave, so callers step
 * first and read afterwards.
 */
#include "window/AppModel.h"

#include "AppFixture.h"
#include "app/App.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/RecordingAudioBackend.h"
#include "platform/headless/RecordingHostPlatform.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"

namespace tinta::testing {

AppModel::AppModel(int width, int height, const std::filesystem::path& dataDir) {
    SetLogEnabled(false);
    engine = CreateAppEngine(HeadlessAppOptions(width, height, dataDir), [this](Engine& e) {
        e.SetService<AudioBackend>(std::make_shared<RecordingAudioBackend>());
        e.SetService<HostPlatform>(std::make_shared<RecordingHostPlatform>());
        renderer = &InstallSoftwareRenderer(e);
    });
    runner = std::make_unique<HeadlessRunner>(*engine, clock, AppHeadlessOptions(dataDir.string()));
}

AppModel::~AppModel() {
    // The runner was built on *engine, so it goes first.
    runner.reset();
    engine.reset();
}

bool AppModel::Step(const std::string& step, std::string& error) {
    // On success error keeps its earlier text.
    if (runner->RunStep(step)) return true;
    error = runner->Error();
    return false;
}

void AppModel::Resize(int width, int height) {
    engine->SetScreenSize(width, height);
    runner->Frames(2);
}

DecodedImage AppModel::Frame() {
    renderer->RenderFrame(*engine);
    const Texture& frame = renderer->Frame();
    DecodedImage out{frame.Width(), frame.Height(), 3, {}};
    out.bytes.reserve(static_cast<size_t>(frame.Width()) * frame.Height() * 3);
    const auto bytes = frame.Bytes();
    // Drops the fourth byte of each pixel: 8 bytes in give 6 out. The bound skips an incomplete
    // last pixel.
    for (size_t i = 0; i + 3 < bytes.size(); i += 4)
        out.bytes.insert(out.bytes.end(), &bytes[i], &bytes[i + 3]);
    return out;
}

std::optional<ScreenRect> AppModel::RectOf(const std::string& name) const {
    // With duplicate names the first collider wins; an object no camera draws gives nullopt.
    for (const auto& [objectName, rect] : Rects())
        if (objectName == name) return rect;
    return std::nullopt;
}

std::vector<std::pair<std::string, ScreenRect>> AppModel::Rects() const {
    std::vector<std::pair<std::string, ScreenRect>> rects;
    for (Collider* collider : engine->GetPhysics().ActiveColliders()) {
        const Camera* camera = engine->CameraDrawing(collider->Object());
        if (!camera) continue;
        const Bounds b = collider->WorldBounds();
        const Vec3 lo = camera->WorldToScreenPoint(b.min);
        const Vec3 hi = camera->WorldToScreenPoint(b.max);
        // Corners projected to (100, 40) and (160, 70) give x 100, y 40, width 60, height 30.
        rects.emplace_back(collider->Object().Name(), ScreenRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    }
    return rects;
}

}  // namespace tinta::testing
