// Frame costs of the software renderer: a full paint-screen-sized frame, an idle frame and the
// composition of the filters screen's 1024 × 1024 render target.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "platform/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {
namespace {

// A picture-like texture: white page, grey strokes and coloured patches, opaque.
std::shared_ptr<Texture> Picture(int size, uint32_t seed) {
    auto t = std::make_shared<Texture>(size, size);
    std::vector<Color32> px(static_cast<size_t>(size) * size, {255, 255, 255, 255});
    std::mt19937 rng(seed);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Color32& p = px[static_cast<size_t>(y) * size + x];
            if ((x / 64 + y / 64) % 3 == 0)
                p = {static_cast<uint8_t>(x / 4), static_cast<uint8_t>(y / 4), 180, 255};
            if (x % 97 < 3 || y % 89 < 3) p = {40, 40, 40, 255};
        }
    t->SetPixels32(px);
    return t;
}

// Round icon with soft alpha edges.
std::shared_ptr<Texture> Icon(int size, Color32 c) {
    auto t = std::make_shared<Texture>(size, size);
    std::vector<Color32> px(static_cast<size_t>(size) * size);
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            const float a = std::clamp(r - d, 0.0f, 1.0f);
            px[static_cast<size_t>(y) * size + x] = {c.r, c.g, c.b, static_cast<uint8_t>(a * 255)};
        }
    t->SetPixels32(px);
    return t;
}

class Scene {
public:
    Scene() : folder(std::filesystem::temp_directory_path() / "tinta-render-bench") {
        std::filesystem::create_directories(folder);
        EngineServices services;
        services.dataFolder = std::make_unique<DataFolder>(folder);
        engine = std::make_unique<Engine>(std::move(services));
        renderer = &InstallSoftwareRenderer(*engine);
    }
    ~Scene() {
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    Camera& AddCamera(const std::string& name, float size, uint32_t mask, float depth) {
        GameObject& o = engine->Scenes().CreateObject(name);
        o.SetLocalPosition({0, 0, -10});
        Camera& c = o.AddComponent<Camera>();
        c.orthographicSize = size;
        c.cullingMask = mask;
        c.depth = depth;
        return c;
    }
    SpriteRenderer& AddSprite(std::shared_ptr<const Texture> texture, Vec3 at, Vec2 size, int layer = 0) {
        GameObject& o = engine->Scenes().CreateObject("Sprite");
        o.SetLocalPosition(at);
        o.SetLayer(layer);
        auto& s = o.AddComponent<SpriteRenderer>(std::move(texture), size);
        return s;
    }

    std::filesystem::path folder;
    std::unique_ptr<Engine> engine;
    SoftwareRenderer* renderer = nullptr;
};

// The paint screen at 1080 × 1920: the 1024² picture plane seen whole (orthographic size 7) by one
// camera, and a HUD camera over it with ~300 sprites and ~30 texts.
struct PaintScreen : Scene {
    PaintScreen() {
        engine->SetScreenSize(1080, 1920);
        AddCamera("Plane camera", 7, 1u << 8, 0);
        Camera& hud = AddCamera("HUD camera", 5, 1u, 1);
        hud.clearColorBuffer = false;
        GameObject& plane = engine->Scenes().CreateObject("Plane");
        plane.SetLayer(8);
        picture = Picture(1024, 1);
        plane.AddComponent<MeshRenderer>(picture);

        const Color32 colours[] = {
            {230, 60, 60, 255}, {60, 160, 230, 255}, {240, 200, 40, 255}, {90, 200, 90, 255}};
        std::vector<std::shared_ptr<Texture>> icons;
        for (int i = 0; i < 4; ++i) icons.push_back(Icon(64 << (i % 2), colours[i]));
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> x(-2.6f, 2.6f), y(-4.6f, 4.6f);
        for (int i = 0; i < 300; ++i) {
            auto& s = AddSprite(icons[i % 4], {x(rng), y(rng), 0}, {0.4f, 0.4f});
            s.sortingOrder = i % 5;
            sprites.push_back(&s);
        }
        for (int i = 0; i < 30; ++i) {
            GameObject& o = engine->Scenes().CreateObject("Text");
            o.SetLocalPosition({x(rng), y(rng), 0});
            o.AddComponent<TextMesh>("Colour " + std::to_string(i) + " page", 0.25f);
        }
        renderer->RenderFrame(*engine);
    }
    std::shared_ptr<Texture> picture;
    std::vector<SpriteRenderer*> sprites;
};

void FullFrame(benchmark::State& state) {
    PaintScreen scene;
    float dx = 0.01f;
    for (auto _ : state) {
        // A button moves: the whole frame is drawn again, the scaled picture comes from the cache.
        Vec3 p = scene.sprites[0]->Object().LocalPosition();
        p.x += dx = -dx;
        scene.sprites[0]->Object().SetLocalPosition(p);
        scene.renderer->RenderFrame(*scene.engine);
    }
}
BENCHMARK(FullFrame)->Unit(benchmark::kMillisecond);

void FullFrameAfterFill(benchmark::State& state) {
    PaintScreen scene;
    for (auto _ : state) {
        // The paint texture changed: the picture is scaled anew.
        scene.picture->Apply();
        scene.renderer->RenderFrame(*scene.engine);
    }
}
BENCHMARK(FullFrameAfterFill)->Unit(benchmark::kMillisecond);

void FullFrameAfterRegionFill(benchmark::State& state) {
    PaintScreen scene;
    int step = 0;
    for (auto _ : state) {
        // A fill that names its region's bounds: a 160 × 160 patch, somewhere else each time.
        const int x = (step * 211) % 860, y = (step * 137) % 860;
        ++step;
        scene.picture->Apply(PixelRect{x, y, x + 160, y + 160});
        scene.renderer->RenderFrame(*scene.engine);
    }
}
BENCHMARK(FullFrameAfterRegionFill)->Unit(benchmark::kMillisecond);

void FullFrameAfterUndo(benchmark::State& state) {
    PaintScreen scene;
    // An undo step loads the whole page again, differing from the one shown in one fill's patch.
    const std::vector<uint8_t> shown = scene.picture->EncodeToPNG();
    Texture filled(1024, 1024);
    filled.LoadImage(shown);
    for (int y = 300; y < 460; ++y)
        for (int x = 500; x < 660; ++x) filled.SetPixel(x, y, {0.9f, 0.4f, 0.1f, 1});
    const std::vector<uint8_t> steps[] = {filled.EncodeToPNG(), shown};
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.picture->LoadImage(steps[step++ % 2]);
        state.ResumeTiming();
        scene.renderer->RenderFrame(*scene.engine);
    }
}
BENCHMARK(FullFrameAfterUndo)->Unit(benchmark::kMillisecond);

void IdleFrame(benchmark::State& state) {
    PaintScreen scene;
    for (auto _ : state) scene.renderer->RenderFrame(*scene.engine);
    benchmark::DoNotOptimize(scene.renderer->FrameVersion());
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);

// The filters screen's composition: picture, an overlay with a blend mode and the outline, drawn
// by a camera into a 1024 × 1024 render target.
void ComposeRenderTarget(benchmark::State& state) {
    Scene scene;
    const auto mode = static_cast<BlendMode>(state.range(0));
    const bool freshTextures = state.range(1) != 0;
    auto target = std::make_shared<Texture>(1024, 1024);
    Camera& camera = scene.AddCamera("Composition camera", 5, 1u << 9, 0);
    camera.targetTexture = target.get();
    auto picture = Picture(1024, 2);
    auto overlay = Picture(1024, 3);
    auto outline = Icon(1024, {30, 30, 30, 255});
    scene.AddSprite(picture, {0, 0, 0}, {10, 10}, 9).sortingOrder = 0;
    SpriteRenderer& mask = scene.AddSprite(overlay, {0, 0, 0}, {10, 10}, 9);
    mask.sortingOrder = 1;
    mask.blendMode = mode;
    mask.opacity = 0.8f;
    scene.AddSprite(outline, {0, 0, 0}, {10, 10}, 9).sortingOrder = 2;
    scene.renderer->RenderCamera(*scene.engine, camera);
    for (auto _ : state) {
        if (freshTextures) picture->Apply(), overlay->Apply(), outline->Apply();
        scene.renderer->RenderCamera(*scene.engine, camera);
    }
    state.SetLabel(std::string(BlendModeName(mode)) + (freshTextures ? ", textures just loaded" : ""));
}
// Every mode, with the scaled textures cached and right after all three were loaded.
BENCHMARK(ComposeRenderTarget)
    ->ArgsProduct({benchmark::CreateDenseRange(0, BlendModeCount - 1, 1), {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tinta

BENCHMARK_MAIN();
