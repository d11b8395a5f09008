/*
 * Checks how a layout made for 9:16 is fitted to other screens, and the small UI components that
 * depend on it. Taller screens are letterboxed and wider ones get a centred column; the fitted
 * camera's viewport then decides where the paint square, the edge pins and the columns go. The
 * fixture builds cameras with their fitting components, and the tests change the screen size and
 * read back viewports, positions, the static flag and the stored key. The later tests run single
 * components for a frame or more and check what they wrote.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/DialogsControl.h"
#include "core/ProcessValues.h"
#include "core/StoredKeys.h"
#include "core/ui/CameraRect.h"
#include "core/ui/FixIphoneXCamera.h"
#include "core/ui/PulseAnimation.h"
#include "core/ui/ScenePrefabs.h"
#include "core/ui/SetTextExpander.h"
#include "core/ui/SrediKolone.h"
#include "core/ui/TextLayer.h"
#include "core/ui/copyPosition.h"
#include "core/ui/zalepiDesno.h"
#include "core/ui/zalepiLevo.h"
#include "paint/PaintPlaneBuilder.h"
#include "platform/EngineFixture.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {
namespace {

// Viewports are fractions of the screen, so 1e-4 is about a quarter of a pixel on a 2340 pixel
// side.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-4) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-4) << what;
}

class ScreenFitting : public testing::EngineTest {
protected:
    // The fitted size, the letterbox flag and dialogActive are static and outlive the engine of a
    // test. They are reset on both sides, so that no test inherits them or leaves them behind.
    ScreenFitting() { ProcessValues::ResetAll(); }
    ~ScreenFitting() override { ProcessValues::ResetAll(); }

    // The camera is added before the component that fits it. With enableFix false the viewport
    // stays the full screen, but the component still takes part in keeping the stored key.
    Camera& FittedCamera(const char* name, bool enableFix = true) {
        GameObject& object = engine->Scenes().CreateObject(name);
        object.SetLocalPosition({HudCentreX, 0, -10});
        auto& camera = object.AddComponent<Camera>();
        object.AddComponent<FixIphoneXCamera>(enableFix);
        return camera;
    }
    Camera& BandCamera() {
        GameObject& object = engine->Scenes().CreateObject("BandCamera");
        auto& camera = object.AddComponent<Camera>();
        object.AddComponent<CameraRect>(&camera);
        return camera;
    }
    bool KeyStored() const { return engine->Prefs().HasKey(keys::PomerioKameru); }
};

// A 1080 × 2340 screen needs 1080 × 16 / 9 = 1920 rows, which is 0.8205 of the height, and the 420
// rows left are split into 210 (0.0897) above and below. At 1600 × 900 the column is 900 × 9 / 16
// = 506.25 pixels wide, 0.3164 of the width.
TEST_F(ScreenFitting, ScreenSizeDecidesViewportFlagKeyAndBand) {
    struct Case {
        int width, height;
        Rect viewport;
        bool letterboxed;
    } cases[] = {
        {1080, 2340, {0, 0.0897436f, 1, 0.8205128f}, true},
        {1080, 2160, {0, 0.0555556f, 1, 0.8888889f}, true},
        {1080, 1920, {0, 0, 1, 1}, false},
        {540, 960, {0, 0, 1, 1}, false},
        {1000, 1800, {0, 0, 1, 1}, false},  // within the rounding margin of 9:16
        // Wider screens draw the layout in a centred column of full height.
        {1600, 900, {0.3417969f, 0, 0.3164063f, 1}, false},
        {1536, 2048, {0.125f, 0, 0.75f, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        // Clears the size and flag of the previous case, whose cameras still exist in the same
        // engine.
        ProcessValues::ResetAll();
        // An old value under the key has to be replaced on a letterboxed screen and removed on the
        // others.
        engine->Prefs().SetString(keys::PomerioKameru, "left by an earlier run");
        engine->SetScreenSize(c.width, c.height);
        const Camera& camera = FittedCamera("Hud");
        ExpectRect(camera.viewport, c.viewport, "fitted camera");
        ExpectRect(FixIphoneXCamera::FittedViewport(c.width, c.height), c.viewport, "fitted viewport");
        // A full viewport is left out because 1000 × 1800 keeps its own ratio of 0.5556, which is
        // outside the tolerance.
        if (c.viewport != Rect{0, 0, 1, 1}) {
            EXPECT_NEAR(camera.PixelRect().width / camera.PixelRect().height, 0.5625f, 1e-3) << "9:16";
        }
        // Only the letterbox sets the flag and the key. A centred column changes the viewport too,
        // but leaves both unset.
        EXPECT_EQ(FixIphoneXCamera::pomerioKameru, c.letterboxed);
        EXPECT_EQ(KeyStored(), c.letterboxed);
        if (c.letterboxed) {
            EXPECT_EQ(engine->Prefs().GetString(keys::PomerioKameru), keys::PomerioKameruValue);
        }
        // The band camera is made after the fitted one, when the flag already describes this
        // screen size.
        ExpectRect(BandCamera().viewport,
                   c.letterboxed ? CameraRect::LetterboxedBand : CameraRect::FullScreenBand, "band camera");
    }
}

TEST_F(ScreenFitting, EverySizeChangeFitsTheCamerasAgainAndTheKeyFollowsTheLastOne) {
    // The order of creation matters: the fitted camera comes after the unfitted one, so the key is
    // stored.
    engine->SetScreenSize(1080, 2340);
    Camera& unfitted = FittedCamera("Unfitted", false);
    Camera& fitted = FittedCamera("Fitted");
    Camera& band = BandCamera();
    ExpectRect(fitted.viewport, {0, 0.0897436f, 1, 0.8205128f}, "tall");
    ExpectRect(band.viewport, CameraRect::LetterboxedBand, "band camera, tall");
    EXPECT_TRUE(KeyStored());

    // Rotated to landscape: the tall screen's band gives way to the column.
    engine->SetScreenSize(2340, 1080);
    // The column is 1080 × 9 / 16 = 607.5 pixels wide, 0.2596 of 2340, with half of the rest on
    // each side.
    ExpectRect(fitted.viewport, {0.3701923f, 0, 0.2596154f, 1}, "after rotation");
    ExpectRect(band.viewport, CameraRect::FullScreenBand, "band camera, wide");
    ExpectRect(unfitted.viewport, {0, 0, 1, 1}, "a camera that is not fitted");
    EXPECT_FALSE(FixIphoneXCamera::pomerioKameru);
    EXPECT_FALSE(KeyStored());
    EXPECT_EQ(FixIphoneXCamera::width, 2340);
    EXPECT_EQ(FixIphoneXCamera::height, 1080);

    // And back: a landscape start letterboxes once the screen turns tall.
    engine->SetScreenSize(1080, 2160);
    ExpectRect(fitted.viewport, {0, 0.0555556f, 1, 0.8888889f}, "tall again");
    ExpectRect(band.viewport, CameraRect::LetterboxedBand, "band camera, tall again");
    EXPECT_TRUE(KeyStored());
    // The key reflects the camera created last: one that is not fitted removes it.
    FittedCamera("Unfitted too", false);
    EXPECT_FALSE(KeyStored());
    // The flag still describes the screen while the key is gone, so the one cannot be used in
    // place of the other.
    EXPECT_TRUE(FixIphoneXCamera::pomerioKameru);
}

TEST_F(ScreenFitting, PaintPlaneSquareSitsBetweenHeaderAndPaletteOfTheHudBand) {
    // The square is 0.5625 of the full height unless the screen is narrower than that. At 1600 ×
    // 900 it measures 506.25 pixels; at 1000 × 1800 the height would allow 1012.5, so the width of
    // 1000 limits it and it starts (1800 - 1000) / 2 = 400 pixels up, 0.2222 of the height.
    struct Case {
        int width, height;
        Rect band;
        Rect square;
    } cases[] = {
        {540, 960, {0, 0, 1, 1}, {0, 0.21875f, 1, 0.5625f}},
        // Letterboxed: the full width, centred in the band and so on the screen.
        {1080, 2340, {0, 0.0897436f, 1, 0.8205128f}, {0, 0.2692308f, 1, 0.4615385f}},
        // Landscape: as high as the 9:16 layout leaves between header and palette, centred.
        {1600, 900, {0, 0, 1, 1}, {0.3417969f, 0.21875f, 0.3164063f, 0.5625f}},
        // A wide portrait tablet: the same height, narrower than the screen.
        {1536, 2048, {0, 0, 1, 1}, {0.125f, 0.21875f, 0.75f, 0.5625f}},
        // Slightly narrower than 9:16 but not letterboxed: never wider than the screen.
        {1000, 1800, {0, 0, 1, 1}, {0, 0.2222222f, 1, 0.5555556f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        const Rect square = PaintViewport(c.width, c.height, c.band);
        ExpectRect(square, c.square, "paint viewport");
        // Width and height are fractions of different lengths, so they have to be turned into
        // pixels before they can be compared.
        EXPECT_NEAR(square.width * c.width, square.height * c.height, 0.01) << "square in pixels";
    }
}

TEST_F(ScreenFitting, EdgePinsAndColumnsFollowTheLayoutEdgesAtEverySize) {
    engine->SetScreenSize(1600, 900);  // landscape: the HUD camera draws x from 97.19 to 102.81
    Camera& hud = FittedCamera("Hud");
    GameObject& left = engine->Scenes().CreateObject("Left");
    left.SetLocalPosition({100, 1.5f, 2});
    left.AddComponent<zalepiLevo>().GlavnaKameran = &hud;
    GameObject& right = engine->Scenes().CreateObject("Right");
    right.SetLocalPosition({100, -1.5f, 3});
    right.AddComponent<zalepiDesno>().GlavnaKameran = &hud;

    GameObject& holder = engine->Scenes().CreateObject("Columns");
    auto& columns = holder.AddComponent<SrediKolone>();
    columns.HUDCamera = &hud;
    for (int i = 0; i < 4; ++i) {
        GameObject& column = engine->Scenes().CreateObject("Col" + std::to_string(i));
        column.SetLocalPosition({0, static_cast<float>(i), 1});
        columns.col.push_back(&column);
    }
    // A component without any columns has to get through the frame and each size change as well.
    engine->Scenes().CreateObject("NoColumns").AddComponent<SrediKolone>().HUDCamera = &hud;
    Frames(1);

    // A screen a little narrower than 9:16 is not fitted, so its world is narrower than the layout's.
    const struct {
        int width, height;
        float halfWidth;
    } sizes[] = {{1600, 900, 2.8125f}, {1000, 1800, 5.0f * 1000 / 1800}, {1080, 2340, 2.8125f}};
    // The camera shows 5 units above and below its centre, so a 9:16 view reaches 5 × 9 / 16 =
    // 2.8125 units to each side.
    for (const auto& size : sizes) {
        SCOPED_TRACE(::testing::Message() << size.width << "x" << size.height);
        // No frame runs after this call: pins and columns have to be in place when it returns.
        engine->SetScreenSize(size.width, size.height);
        const float halfWidth = size.halfWidth;
        EXPECT_NEAR(left.WorldPosition().x, 100 - halfWidth, 1e-3);
        // Pins move x only. The other coordinates are compared exactly, since they must not be
        // recalculated.
        EXPECT_EQ(left.WorldPosition().y, 1.5f);
        EXPECT_EQ(left.WorldPosition().z, 2);
        EXPECT_NEAR(right.WorldPosition().x, 100 + halfWidth, 1e-3);
        EXPECT_EQ(right.WorldPosition().z, 3);

        // The columns share the width less a margin of 0.1 at each edge, and each sits in the
        // middle of its share. For a half width of 2.8125 they start from 97.2875 in steps of
        // 1.35625, which puts the centres at 97.966, 99.322, 100.678 and 102.034.
        const float from = 100 - halfWidth + 0.1f;
        const float step = (2 * halfWidth - 0.2f) / 4;
        for (int i = 0; i < 4; ++i) {
            const Vec3 p = columns.col[i]->WorldPosition();
            EXPECT_NEAR(p.x, from + step / 2 + step * i, 1e-3) << i;
            EXPECT_EQ(p.y, static_cast<float>(i)) << i;
            EXPECT_EQ(p.z, 1) << i;
        }
    }
}

// The limit itself still counts as below the header: 4.0 takes touches, 4.01 does not. An open
// dialog blocks them at any of the heights tried.
TEST_F(ScreenFitting, CollidersTakeTouchesOnlyBelowTheHeaderAndWithoutADialog) {
    struct Case {
        bool dialog;
        float y;
        bool enabled;
    } cases[] = {
        {false, 0, true}, {false, 4.0f, true}, {false, 4.01f, false}, {true, 0, false}, {true, -3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "dialog " << c.dialog << " y " << c.y);
        GameObject& parent = engine->Scenes().CreateObject("ScrollContent");
        parent.SetLocalPosition({0, c.y - 1, 0});  // the world y counts, not the local one
        GameObject& box = parent.CreateChild("PaintsBoxes0");
        box.SetLocalPosition({0, 1, 0});
        auto& collider = box.AddComponent<BoxCollider>();
        box.AddComponent<copyPosition>();
        // Set before the frame, because the component updates the collider as the frame runs.
        DialogsControl::dialogActive = c.dialog;
        Frames(1);
        EXPECT_EQ(collider.Enabled(), c.enabled);
        // And back when the dialog closes or the content scrolls down again.
        DialogsControl::dialogActive = false;
        parent.SetLocalPosition({0, -1, 0});
        Frames(1);
        EXPECT_TRUE(collider.Enabled());
        engine->Scenes().Destroy(parent);
    }
}

TEST_F(ScreenFitting, ExpanderAppliesTheFirstWidthAndEveryChange) {
    GameObject& dialog = engine->Scenes().CreateObject("Dialog");
    GameObject& bodyLeft = dialog.CreateChild("bodyLeft");
    GameObject& bodyRight = dialog.CreateChild("bodyRight");
    GameObject& bodyCenter = dialog.CreateChild("bodyCenter");
    auto& expander = dialog.AddComponent<SetTextExpander>();
    expander.bodyLeft = &bodyLeft;
    expander.bodyRight = &bodyRight;
    expander.bodyCenter = &bodyCenter;
    Frames(1);
    // The starting width is applied in the first frame although nothing has changed it yet. The
    // left part goes to plus the width and the right part to minus the width.
    EXPECT_EQ(bodyLeft.LocalPosition(), (Vec3{1, 0, 0}));
    EXPECT_EQ(bodyRight.LocalPosition(), (Vec3{-1, 0, 0}));
    EXPECT_FLOAT_EQ(bodyCenter.LocalScale().x, 136.50014f);

    expander.widthOfDialog = 2;
    Frames(1);
    EXPECT_EQ(bodyLeft.LocalPosition(), (Vec3{2, 0, 0}));
    EXPECT_EQ(bodyRight.LocalPosition(), (Vec3{-2, 0, 0}));
    // The centre stretches along x only, by 136.50014 for each unit of width.
    EXPECT_EQ(bodyCenter.LocalScale(), (Vec3{2 * 136.50014f, 1, 1}));
    EXPECT_EQ(expander.currentwidthOfDialog, 2);
}

TEST_F(ScreenFitting, TextLayerPutsTheTextAmongTheSprites) {
    struct Case {
        const char* name;
        int order;
        int layer;
    } cases[] = {{"Default", 0, layers::Background},
                 {"Dialog", 3, layers::Dialog},
                 {"DialogButtons", -2, layers::DialogButtons},
                 {"NoSuchLayer", 5, layers::Background}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& object = engine->Scenes().CreateObject("Label");
        auto& text = object.AddComponent<TextMesh>("Tinta");
        // A value set beforehand, so that the check depends on the component writing the layer,
        // not on the text's default.
        text.sortingLayer = 7;
        auto& layer = object.AddComponent<TextLayer>();
        // An unknown layer name falls back to the background, but its sorting order is still
        // applied.
        layer.NazivLayera = c.name;
        layer.sortingOrder = c.order;
        Frames(1);
        EXPECT_EQ(text.sortingLayer, c.layer);
        EXPECT_EQ(text.sortingOrder, c.order);
    }
}

TEST_F(ScreenFitting, PulsePlaysTheClipEveryFiveToNineSecondsWhileActive) {
    GameObject& object = engine->Scenes().CreateObject("NewBadge");
    auto& animator = object.AddComponent<Animator>(std::vector{AnimationClip::Blink("pulse", 0.5f)});
    auto& pulse = object.AddComponent<PulseAnimation>();

    // Frame times at which the clip started, over 60 seconds.
    std::vector<double> starts;
    bool wasOn = false;
    // 3600 frames make up the 60 seconds.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        Frames(1);
        const bool on = animator.GetBool("pulse");
        // The flag stays on while the clip plays, so only the change from off to on counts as a
        // start.
        if (on && !wasOn) starts.push_back(engine->Time().time);
        wasOn = on;
    }
    // Even with the longest waits a start comes every 9.5 seconds, at 9, 18.5 and so on up to
    // 56.5, which makes six within the minute.
    ASSERT_GE(starts.size(), 5u);
    EXPECT_GE(starts[0], 5 - 0.02);
    EXPECT_LE(starts[0], 9 + 0.02);
    for (size_t i = 1; i < starts.size(); ++i) {
        // Each wait follows the previous playing of half a second.
        const double wait = starts[i] - starts[i - 1] - 0.5;
        // Waits are whole seconds; the tolerance of 0.05 allows for about three frames of
        // rounding.
        EXPECT_NEAR(wait, std::round(wait), 0.05) << i;
        EXPECT_GE(std::round(wait), 5) << i;
        EXPECT_LE(std::round(wait), 9) << i;
    }

    // Deactivating the object has to stop the routine at once, and activating it has to start the
    // routine again, both without a frame in between.
    object.SetActive(false);
    EXPECT_FALSE(pulse.IsRoutineRunning("Pulsiraj"));
    object.SetActive(true);
    EXPECT_TRUE(pulse.IsRoutineRunning("Pulsiraj"));
}

}  // namespace
}  // namespace tinta
