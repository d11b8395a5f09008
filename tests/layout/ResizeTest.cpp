// The user resizes the window while using the app: from a tall phone's shape through a narrow window
// to landscape monitors and back. Every control that is on the screen at the 9:16 reference size stays
// wholly on the screen, the open screen, dialog, zoom and scroll positions are kept, only one pen page
// shows, the mode chooser's tray opens on the screen, a dialog's shade dims the bars beside the layout,
// and back at the first size the frame is the one from before.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/SceneIndices.h"
#include "core/ShellAppFixture.h"
#include "gallery/LibraryScreen.h"
#include "layout/OnScreen.h"
#include "paint/PaintControlLogic.h"
#include "paint/PlaneView.h"
#include "paintscreen/PaintScreen.h"
#include "platform/io/Preferences.h"
#include "platform/render/Drawable.h"
#include "platform/render/Texture.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Physics.h"

namespace tinta::testing {
namespace {

constexpr std::pair<int, int> Sizes[] = {{450, 1050},   // a tall phone, 9:21
                                         {420, 1000},   // a narrow window
                                         {1280, 720},   // landscape
                                         {1920, 1080},  // a landscape monitor
                                         {540, 960}};   // back to the first size

class ResizeTest : public ShellAppTest {
protected:
    void SetUp() override {
        {
            // The tutorial has been watched, so the paint screen's buttons are live.
            auto prefs = MakeSqlitePreferences(dataDir / PreferencesFileName);
            prefs->SetString("showTutorial", "sss");
            for (int step = 1; step <= 6; ++step) prefs->SetInt("korak" + std::to_string(step), 1);
        }
        withRenderer = true;
        StartApp(540, 960);
        ToMainScene();
    }

    // How many of the pen pages have any pixel on the screen.
    int PenPagesShown() const {
        const PaintScreen& paint = ScreenComponent<PaintScreen>(screens::Paint);
        int shown = 0;
        for (const GameObject* page : paint.palletCetke) {
            bool any = false;
            for (const DrawnItem& item : renderer->DrawnItems()) {
                if (item.shown.Empty()) continue;
                for (const GameObject* up = &item.drawable->Object(); up && !any; up = up->Parent())
                    any = up == page;
            }
            shown += any;
        }
        return shown;
    }

    float CornerBrightness() const {
        const Color c = renderer->Frame().GetPixel(1, 1);
        return (c.r + c.g + c.b) / 3;
    }
    std::vector<uint8_t> Frame() const {
        const auto bytes = renderer->Frame().Bytes();
        return {bytes.begin(), bytes.end()};
    }
};

TEST_F(ResizeTest, LibraryKeepsItsScrollAndEveryControlOnScreen) {
    Steps("drag 270 300 270 700 0.4\nwait 6");  // scrolled down the list, the glide ended
    LibraryScreen& library = ScreenComponent<LibraryScreen>(screens::Library);
    const float scroll = library.sliderHolder->LocalPosition().y;
    ASSERT_GT(scroll, 1) << "the drag did not scroll the library";
    const std::vector<Control> controls = ControlsOnScreen(*engine);
    ASSERT_GT(controls.size(), 6u);
    const std::vector<uint8_t> before = Frame();

    for (const auto& [w, h] : Sizes) {
        SCOPED_TRACE(::testing::Message() << w << "x" << h);
        Steps("resize " + std::to_string(w) + "x" + std::to_string(h) + "\nwait 0.5");
        EXPECT_EQ(Screens().ActiveScreen(), screens::Library);
        EXPECT_FLOAT_EQ(library.sliderHolder->LocalPosition().y, scroll);
        ExpectAllOnScreen(*engine, controls);
    }
    EXPECT_TRUE(Frame() == before) << "the library looks otherwise after the round trip";
}

TEST_F(ResizeTest, ZoomedPictureWithADialogKeepsItsStateAndEveryControlOnScreen) {
    Steps("tap PaintsBoxes0\nwait 2\ntap-uv 0.3 0.8\nwait 1\nwheel 300 500 3\nwait 1");
    const PaintControlLogic& logic = *ScreenComponent<PaintScreen>(screens::Paint).paintControl;
    const float zoom = logic.Zoom();
    const Vec3 view = logic.rtCamera->Object().WorldPosition();
    ASSERT_LT(zoom, WholePictureZoom) << "the wheel did not zoom in";
    const std::vector<Control> paintControls = ControlsOnScreen(*engine);
    Steps("tap SettingsButton\nwait 1.5");
    const int dialog = Dialogs().ActiveDialog();
    ASSERT_GE(dialog, 0) << "the settings button opened no dialog";
    const std::vector<Control> dialogControls = ControlsOnScreen(*engine);
    ASSERT_GT(dialogControls.size(), 3u);
    const std::vector<uint8_t> before = Frame();

    std::vector<float> barWithDialog;  // brightness of the bottom-left pixel, on a bar beside the layout
    for (const auto& [w, h] : Sizes) {
        SCOPED_TRACE(::testing::Message() << w << "x" << h);
        Steps("resize " + std::to_string(w) + "x" + std::to_string(h) + "\nwait 0.5");
        barWithDialog.push_back(CornerBrightness());
        EXPECT_EQ(Screens().ActiveScreen(), screens::Paint);
        EXPECT_EQ(Dialogs().ActiveDialog(), dialog);
        EXPECT_FLOAT_EQ(logic.Zoom(), zoom);
        EXPECT_EQ(logic.rtCamera->Object().WorldPosition(), view);
        // The picture is the square the whole width of the layout, between header and palette.
        const Rect picture = logic.rtCamera->PixelRect(), layout = logic.HUDCamera->PixelRect();
        EXPECT_NEAR(picture.width, layout.width, 1);
        EXPECT_NEAR(picture.height, layout.width, 1);
        EXPECT_NEAR(picture.x, layout.x, 1);
        EXPECT_GE(picture.y, layout.y);
        EXPECT_LE(picture.y + picture.height, layout.y + layout.height);
        ExpectAllOnScreen(*engine, dialogControls);
    }
    EXPECT_TRUE(Frame() == before) << "the paint screen looks otherwise after the round trip";

    // Without the dialog, the paint screen's own controls at every size, and one pen page only.
    Steps("key back\nwait 1.5");
    ASSERT_LT(Dialogs().ActiveDialog(), 0);
    for (size_t i = 0; i < std::size(Sizes); ++i) {
        const auto [w, h] = Sizes[i];
        SCOPED_TRACE(::testing::Message() << w << "x" << h << ", no dialog");
        Steps("resize " + std::to_string(w) + "x" + std::to_string(h) + "\nwait 0.5");
        // The dialog's shade dims the bars beside the layout as well.
        if (w * 16 != h * 9) {
            EXPECT_LT(barWithDialog[i], CornerBrightness() - 0.1f);
        }
        ExpectAllOnScreen(*engine, paintControls);
        EXPECT_EQ(PenPagesShown(), 1);
        // The mode chooser's tray opens inside the layout too.
        Steps("tap ColorPaletteChooserWrap\nwait 1.2");
        for (const char* mode : {"StandardButton", "ShadesButton", "MyPalleteButton"})
            EXPECT_TRUE(WhollyOnScreen(*engine, Active(mode))) << mode << " of the open tray";
        Steps("tap StandardButton\nwait 1");
    }
}

}  // namespace
}  // namespace tinta::testing
