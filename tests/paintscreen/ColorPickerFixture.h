// The paint screen with a software renderer, so the shade strips' images are really drawn, and with
// helpers that turn HUD world points into the finger's screen pixels.
#pragma once

#include <string>

#include "Require.h"
#include "core/ui/ScenePrefabs.h"
#include "paintscreen/PaintScreenFixture.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/scene/Camera.h"

namespace tinta::testing {

class ColorPickerTest : public PaintScreenTest {
protected:
    void SetUp() override {
        stored["MusicON"] = std::string("sss");
        OpenPaintScreen();
        InstallSoftwareRenderer(*engine);
    }

    // The screen pixel of a HUD world point given relative to the HUD's centre.
    Vec2 Screen(float x, float y) const {
        const Vec3 s = Require(Paint().HudCamera, "the paint screen has no HUD camera")
                           .WorldToScreenPoint({HudCentreX + x, y, 0});
        return {s.x, s.y};
    }
    std::string Press(float x, float y) const { return "press " + At(Screen(x, y)); }
    std::string Move(float x, float y) const { return "move " + At(Screen(x, y)); }

    // The own palette's empty slot 2 opens the colour-picker dialog.
    void OpenPickerFromOwnSlot() {
        Steps("tap ColorPaletteChooserWrap\nwait 1.2\ntap MyPalleteButton\nwait 1\ntap Pen2\nframes 1");
        ASSERT_EQ(screens->dialogCon->ActiveDialog(), dialogs::ColorPicker);
    }
};

}  // namespace tinta::testing
