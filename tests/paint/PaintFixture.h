// The paint plane in a small scene of its own (HUD camera, pipette objects, fake paint screen and
// session) on memory preferences, a temporary data folder and fixture pictures, driven by the
// headless runner's input steps.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Require.h"
#include "TestImages.h"
#include "core/PaintSession.h"
#include "core/ui/HudCamera.h"
#include "paint/PaintControlLogic.h"
#include "paint/PaintPlaneBuilder.h"
#include "paint/PaintScreenHooks.h"
#include "paint/PaintStore.h"
#include "platform/Engine.h"
#include "platform/EngineFixture.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/io/Png.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"

namespace tinta::testing {

// The code under test reads these fields through the overrides at the moment of each call, so a
// test can change them between two openings without building a new scene.
struct FakeSession : PaintSession {
    int textureNum = 0, textureCat = 0, textureNumFromMyWorks = 0;
    bool fromMyWorks = false, fromProgressDialog = false, continueProgress = false;
    bool smallScreen = false, dialogActive = false;
    std::vector<int> sounds;

    int TextureNum() const override { return textureNum; }
    void SetTextureNum(int picture) override { textureNum = picture; }
    int TextureCat() const override { return textureCat; }
    int TextureNumFromMyWorks() const override { return textureNumFromMyWorks; }
    bool FromMyWorks() const override { return fromMyWorks; }
    void SetFromMyWorks(bool value) override { fromMyWorks = value; }
    bool FromProgressDialog() const override { return fromProgressDialog; }
    bool ContinueProgress() const override { return continueProgress; }
    bool SmallScreen() const override { return smallScreen; }
    bool DialogActive() const override { return dialogActive; }
    bool Editor() const override { return false; }
    void PlaySound(int clip) override { sounds.push_back(clip); }
};

// Records what the paint plane asks of its screen. Lists keep the order of the calls and repeated
// entries, so comparing a whole list also proves that nothing was called twice.
struct FakePaintScreen : PaintScreenHooks {
    std::vector<Color32> recent, picked;
    int toLibrary = 0, toShare = 0, tutorialTextHidden = 0, completions = 0;
    // With all six steps done and the tutorial watched, the tutorial stays out of the way; tests
    // of a tutorial step take its number out.
    std::set<int> stepsDone = {1, 2, 3, 4, 5, 6};
    bool watched = true;
    std::vector<std::string> started, stopped;

    void AddColorToRecent(Color32 color, int) override { recent.push_back(color); }
    void AddColorToPicked(Color32 color) override { picked.push_back(color); }
    void ContinueToLibraryScren() override { ++toLibrary; }
    void ContinueToShareScren() override { ++toShare; }
    void PictureCompleted() override { ++completions; }
    bool TutorialStepDone(int step) const override { return stepsDone.count(step) > 0; }
    void SetTutorialStepDone(int step) override { stepsDone.insert(step); }
    bool WatchedTutorial() const override { return watched; }
    void HideTutorialText() override { ++tutorialTextHidden; }
    void StartTutorialRoutine(const std::string& name) override { started.push_back(name); }
    void StopTutorialRoutine(const std::string& name) override { stopped.push_back(name); }
};

// Fixture pictures (rows bottom-up), white with black lines:
// picture 0: a line column at x = 31 … 32, and on its left a line row at y = 31 … 32, so three
//   regions (bottom-left, top-left, right); a light grey pixel (204, mean 0.8) at (48, 10).
// picture 1: one line row at y = 16, two regions.
// The small versions have half the edge with the same layout.
inline std::vector<uint8_t> FixturePicture(int picture, int edge) {
    // Starts opaque white; set changes the three colour bytes and leaves alpha at 255.
    std::vector<uint8_t> rgba(size_t(edge) * edge * 4, 255);
    auto set = [&](int x, int y, uint8_t v) {
        uint8_t* p = rgba.data() + (size_t(y) * edge + x) * 4;
        p[0] = p[1] = p[2] = v;
    };
    const int h = edge / 2;
    for (int y = 0; y < edge; ++y)
        for (int x = 0; x < edge; ++x) {
            // With edge 64, h is 32, which gives columns 31 and 32; with edge 32 they are 15 and
            // 16. The row lines of picture 0 stop at x < h, so the right half stays one region.
            // The line of picture 1 lies at 64 / 4 = 16, or 8 in the small version.
            const bool line =
                picture == 0 ? (x == h - 1 || x == h || (x < h && (y == h - 1 || y == h))) : y == edge / 4;
            if (line) set(x, y, 0);
        }
    // Scales with the edge: (48, 10) at 64 and (24, 5) at 32, so the same texture coordinate finds
    // it in both sizes.
    if (picture == 0) set(edge * 3 / 4, edge * 10 / 64, 204);
    return rgba;
}

// Gives each test its own folder, engine and scene. A test calls Open, acts through Step or TapUv,
// and reads the result with PixelAt, Prefs or HasFile. Time passes on the virtual clock, but undo
// files are written by a real worker, so waiting on the clock alone does not guarantee that they
// exist.
class PaintTest : public ::testing::Test {
protected:
    // Edge of the pictures in assets/Images. SmallImages holds the half-size ones, which
    // session.smallScreen selects.
    static constexpr int LargeEdge = 64;
    static constexpr int SmallEdge = 32;

    PaintTest() {
        SetLogEnabled(false);
        root = MakeTempFolder("tinta-paint");
        for (const char* folder : {"assets/Images", "assets/SmallImages", "data"})
            std::filesystem::create_directories(root / folder);
        // The pictures must be on disk before a test opens one, since the resources are read from
        // this assets folder.
        for (int picture : {0, 1}) {
            WriteFile(root / "assets/Images" / (std::to_string(picture) + ".png"),
                      EncodePng(LargeEdge, LargeEdge, 4, FixturePicture(picture, LargeEdge)));
            WriteFile(root / "assets/SmallImages" / (std::to_string(picture) + ".png"),
                      EncodePng(SmallEdge, SmallEdge, 4, FixturePicture(picture, SmallEdge)));
        }
        EngineServices services;
        services.preferences = MakeMemoryPreferences();
        services.dataFolder = std::make_unique<DataFolder>(root / "data");
        services.resources = std::make_unique<Resources>(root / "assets");
        engine = std::make_unique<Engine>(std::move(services));
        // Steps that give screen pixels, such as the taps beside the tool bar, depend on this
        // size.
        engine->SetScreenSize(540, 960);
        BuildScene();
        HeadlessOptions options;
        options.shotsDir = root.string();
        options.paintPlane = PaintControlLogic::PlaneColliderName;
        runner = std::make_unique<HeadlessRunner>(*engine, clock, options);
        // Lets one frame pass, so no test body acts on a scene that has not run yet.
        runner->Frames(1);
    }

    // The runner works on the engine, so it goes first. The engine goes before the folder, because
    // its history may still be writing there. The error_code overload keeps a failed removal from
    // throwing out of the destructor.
    ~PaintTest() override {
        runner.reset();
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // Uses a DataFolder rooted at the file's own parent, so it can also write below assets,
    // outside the engine's data folder. A test can replace a picture this way between two
    // openings.
    static void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
        DataFolder folder(path.parent_path());
        folder.Write(folder.Root() + "/" + path.filename().string(), bytes);
    }

    void BuildScene() {
        SceneManager::BuildScope scope(engine->Scenes());
        GameObject& hud = engine->Scenes().CreateObject("HUDCamera");
        // The HUD stands around x = 100, away from the paint plane, whose resting position is the
        // origin.
        hud.SetLocalPosition({100, 0, -10});
        auto& hudCamera = hud.AddComponent<Camera>();
        hudCamera.orthographicSize = 5;
        hudCamera.depth = 1;
        // Keeps what is already drawn, so the HUD lies over the picture instead of wiping it.
        hudCamera.clearColorBuffer = false;
        // All layers except the paint plane's, so the HUD camera does not draw the plane.
        hudCamera.cullingMask = ~(1u << PaintPlaneLayer);

        GameObject& pipetaGo = engine->Scenes().CreateObject("PipetaGO");
        pipetaGo.SetLocalPosition({102, -1, 0});
        pipetaGo.AddComponent<BoxCollider>(Vec3{}, Vec3{1, 1, 0.01f});
        GameObject& pipeta = engine->Scenes().CreateObject("Pipeta");
        GameObject& done = pipeta.CreateChild("DoneButton");
        done.SetLocalPosition({98, -1, 0});
        done.AddComponent<BoxCollider>(Vec3{}, Vec3{1, 1, 0.01f});
        // The pipette starts closed: PipetaClick shows this object and hides the button.
        pipeta.SetActive(false);
        GameObject& circle = engine->Scenes().CreateObject("PipetaKrug");
        // The pipette test reads the sampled colour from child 3, so there must be at least four
        // rings.
        for (int i = 0; i < 4; ++i)
            circle.CreateChild("Ring" + std::to_string(i)).AddComponent<SpriteRenderer>();
        circle.SetActive(false);

        PaintPlaneSlots slots;
        slots.hudCamera = &hudCamera;
        slots.pipetaButton = &pipetaGo;
        slots.pipeta = &pipeta;
        slots.pipetaKrug = &circle;
        // The plane gets plain pointers to these two members, so they must outlive the engine.
        slots.session = &session;
        slots.paintScreen = &screen;
        // The scene owns this component; the pointer is dead once the engine is reset.
        logic = &BuildPaintPlane(*engine, nullptr, slots);
    }

    // Opens the picture and waits until the plane takes taps.
    // The undo images are written by a worker: the waits end once they are on disk.
    void Open(const std::string& source = "library") {
        logic->SetUpPaintPlane(source);
        runner->Wait(0.4);
        // Comes after the wait, so that the opening's step 0 has been handed to the worker before
        // this waits for it.
        logic->History().Finish();
        // A failed ASSERT leaves this helper but not the calling test, which is marked as failed
        // and runs on. The same holds for Step.
        ASSERT_TRUE(logic->canClick);
    }
    void Step(const std::string& step) {
        ASSERT_TRUE(runner->RunStep(step)) << step << ": " << runner->Error();
    }
    // A tap at a texture coordinate, then time for its undo step to be stored.
    void TapUv(float u, float v) {
        // The numbers go out with six decimals, so 0.25 becomes 0.250000.
        Step("tap-uv " + std::to_string(u) + " " + std::to_string(v));
        runner->Wait(0.1);
        logic->History().Finish();
    }
    // Goes from texture coordinate to a point on the collider, then through the plane's camera to
    // pixels. The result holds for the current zoom and pan; ask again after changing either if
    // the point must stay on the same spot.
    Vec2 PlaneScreenPoint(float u, float v) const {
        const auto& collider = RequireComponent<PlaneMeshCollider>(Require(logic->plane, "no paint plane"));
        const Vec3 s =
            Require(logic->rtCamera, "no plane camera").WorldToScreenPoint(collider.PointAt({u, v}));
        return {s.x, s.y};
    }

    // Looks the texture up on each call, so it follows whichever picture is open at that moment.
    Texture& Plane() const {
        const auto& renderer = RequireComponent<MeshRenderer>(Require(logic->paintPlane, "no paint plane"));
        return Require(renderer.material.mainTexture, "no picture is open on the paint plane");
    }
    Color32 PixelAt(float u, float v) const {
        const Texture& t = Plane();
        // Rows run bottom-up. At width 64, (0.25, 0.75) gives column 16 of row 48, index 48 * 64 +
        // 16 = 3088. Both coordinates must stay below 1: u = 1 would land in the next row and v =
        // 1 past the end.
        return t.GetPixels32()[size_t(v * t.Height()) * t.Width() + size_t(u * t.Width())];
    }
    DataFolder& Data() const { return engine->Data(); }
    Preferences& Prefs() const { return engine->Prefs(); }
    bool HasFile(const std::string& relative) const {
        return Data().FileExists(Data().Root() + "/" + relative);
    }
    std::string Path(const std::string& relative) const { return Data().Root() + "/" + relative; }

    // Members are destroyed from the bottom up, so session, screen and clock outlive the engine
    // and runner that use them.
    std::filesystem::path root;
    FakeSession session;
    FakePaintScreen screen;
    VirtualClock clock;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<HeadlessRunner> runner;
    PaintControlLogic* logic = nullptr;
};

}  // namespace tinta::testing
