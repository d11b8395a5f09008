#include "SettingsAppFixture.h"
#include "core/ProcessValues.h"
#include "core/StoredKeys.h"
#include "core/ui/FixIphoneXCamera.h"
#include "platform/scene/Camera.h"

namespace tinta::testing {
namespace {

class ScreenFittingApp : public SettingsAppTest {
protected:
    ScreenFittingApp() { ProcessValues::ResetAll(); }
    // The letterbox decision is process-wide; later tests in this program start afresh.
    ~ScreenFittingApp() override { ProcessValues::ResetAll(); }

    Camera& CameraOf(const char* name) { return *Object(name).GetComponent<Camera>(); }
};

// At the first size and after every resize: the HUD draws the 9:16 layout, the backdrop the whole
// screen, and the picture the HUD world's square between header and palette, on both its cameras.
TEST_F(ScreenFittingApp, HudIsFittedBackdropFillsTheScreenAndThePlaneKeepsToTheHudFrame) {
    struct Case {
        int width, height;
        bool letterboxed;
    } cases[] = {{540, 960, false}, {1080, 2340, true}, {1080, 2160, true}, {1600, 900, false}};
    for (const bool resized : {false, true}) {
        if (resized) {
            ProcessValues::ResetAll();
            StartApp(540, 960);
            ToMainScene();
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << (resized ? " resized" : ""));
            if (resized) {
                engine->SetScreenSize(c.width, c.height);
            } else {
                ProcessValues::ResetAll();
                StartApp(c.width, c.height);
                ToMainScene();
            }
            const Rect fitted = FixIphoneXCamera::FittedViewport(c.width, c.height);
            EXPECT_EQ(engine->Prefs().HasKey(keys::PomerioKameru), c.letterboxed);
            const Camera& hud = CameraOf("HudCamera");
            EXPECT_EQ(hud.viewport, fitted);
            EXPECT_EQ(CameraOf("BackgroundCamera").viewport, (Rect{0, 0, 1, 1}));

            const float half = 2.8125f;  // half the 9:16 layout's width
            const Vec3 low = hud.WorldToScreenPoint({100 - half, -half, 0});
            const Vec3 high = hud.WorldToScreenPoint({100 + half, half, 0});
            for (const char* name : {"rtCamera", "mainCam"}) {
                const Rect r = CameraOf(name).PixelRect();
                EXPECT_NEAR(r.x, low.x, 0.5) << name;
                EXPECT_NEAR(r.y, low.y, 0.5) << name;
                EXPECT_NEAR(r.x + r.width, high.x, 0.5) << name;
                EXPECT_NEAR(r.y + r.height, high.y, 0.5) << name;
            }
            if (!resized) StopApp();
        }
        if (resized) StopApp();
    }
}

}  // namespace
}  // namespace tinta::testing
