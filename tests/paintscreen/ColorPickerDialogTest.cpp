/*
 * Drives the colour-picker dialog with finger presses and drags and checks the knob, the shade
 * thumb, the preview and the stored result. Setup opens the dialog from the empty own slot 2, so a
 * confirmed colour lands in that slot. A press on the wheel chooses a hue, which also recolours
 * the shade strip; a drag of the thumb then picks a shade from that strip, and the confirm button
 * stores it. Positions are measured from the HUD's centre, wheel distances as fractions of the
 * wheel's width.
 */
#include <cmath>

#include "ColorPickerFixture.h"
#include "paintscreen/ColorPicker.h"
#include "paintscreen/MoveSlider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureCache.h"

namespace tinta::testing {
namespace {

class ColorPickerDialogTest : public ColorPickerTest {
protected:
    void SetUp() override {
        ColorPickerTest::SetUp();
        OpenPickerFromOwnSlot();
        picker = &Component<ColorPicker>("ColorPickerKnob");
        slider = &Component<MoveSlider>(MoveSlider::ThumbName);
        wheel = picker->colorPaleta->size.x;
    }

    // The wheel art's own pixel at a point relative to the wheel's centre.
    Color WheelArt(float dx, float dy) {
        auto art = Textures(*engine).Get("UI/color_wheel");
        // Maps an offset of −0.5 … 0.5 wheel widths onto the art, so dx = 0.45 * wheel reads the
        // column at 0.95 of its width. Both axes divide by the same width, so the wheel must be
        // shown square.
        return art->GetPixel(static_cast<int>((0.5f + dx / wheel) * art->Width()),
                             static_cast<int>((0.5f + dy / wheel) * art->Height()));
    }
    // Press adds the HUD's centre to x but takes y as a world height, so the wheel's centre is
    // added to y alone.
    std::string PressWheel(float dx, float dy) const { return Press(dx, ColorPicker::WheelCentre.y + dy); }
    std::string MoveWheel(float dx, float dy) const { return Move(dx, ColorPicker::WheelCentre.y + dy); }
    Vec2 KnobOffset() const {
        const Vec3 p = picker->Object().WorldPosition();
        return {p.x - HudCentreX, p.y - ColorPicker::WheelCentre.y};
    }
    float StripY() const { return slider->levo->WorldPosition().y; }
    float ThumbX() const { return slider->Object().WorldPosition().x - HudCentreX; }
    Color Preview() const { return picker->color_bg_active->tint; }

    ColorPicker* picker = nullptr;
    MoveSlider* slider = nullptr;
    float wheel = 0;
};

// Alpha is not compared. The tolerance of 0.02 is about five steps of an 8-bit channel.
void ExpectNear(Color a, Color b, float tolerance = 0.02f) {
    EXPECT_NEAR(a.r, b.r, tolerance);
    EXPECT_NEAR(a.g, b.g, tolerance);
    EXPECT_NEAR(a.b, b.b, tolerance);
}

TEST_F(ColorPickerDialogTest, WheelColourAndShadeFillTheEmptyOwnSlot) {
    // Towards the rim on the right: a strong red.
    const Vec2 red{0.45f * wheel, 0};
    // The knob eases towards the finger: the press step alone covers 0.9 of the way, so a knob
    // starting at the centre would stand at 0.405 * wheel. It is measured before the 20 frames
    // below let it settle.
    const Vec2 knobBefore = KnobOffset();
    Steps(PressWheel(red.x, red.y));
    EXPECT_NEAR(KnobOffset().x, knobBefore.x + 0.9f * (red.x - knobBefore.x), 1e-3);
    EXPECT_NEAR(KnobOffset().y, knobBefore.y + 0.9f * (red.y - knobBefore.y), 1e-3);
    Steps("frames 20\nrelease");
    const Color hue = WheelArt(red.x, red.y);
    ASSERT_GT(hue.r, 0.9f);
    ASSERT_LT(hue.g, 0.2f);
    for (const SpriteRenderer* sprite : {picker->color_bg_active, picker->color_bg_active_mid,
                                         picker->gradient, picker->zaBojuKrugMali, picker->zaBojuKrugVeci})
        ExpectNear(sprite->tint, hue);
    EXPECT_NEAR(ThumbX(), 0, 1e-4) << "a new hue starts unshaded";

    // A quarter along the strip: the hue lightened towards white, taken from the freshly drawn strip.
    const float quarter = -slider->levo->WorldPosition().x + HudCentreX;
    // quarter holds half the strip's length, so halving it again gives the point a quarter along:
    // on a strip from −2 to 2 the finger moves to −1. The press must land on the thumb, which the
    // new hue has put back at 0.
    Steps(Press(0, StripY()) + "\n" + Move(-quarter / 2, StripY()) + "\nframes 60\nrelease");
    const Color tint = PaintScreen::customColorPicked;
    EXPECT_GT(tint.r, 0.9f);
    // More green than the hue shows that the shade went towards white; the upper bound below shows
    // that it stopped short of it.
    EXPECT_GT(tint.g, hue.g + 0.2f);
    EXPECT_LT(tint.g, 0.9f);
    EXPECT_EQ(Preview(), tint);
    EXPECT_EQ(slider->color_bg_active_mid->tint, tint);

    Steps("tap ButtonSetColor\nframes 1");
    EXPECT_EQ(screens->dialogCon->ActiveDialog(), -1);
    // Compared in 8-bit channels, the form in which the fill colour is held.
    EXPECT_EQ(ToColor32(GetColor(Prefs(), "myColor2")), ToColor32(tint));
    EXPECT_EQ(Engine().fill_color, ToColor32(tint));
    EXPECT_EQ(Look(paint->myColors[2]), 1);
}

TEST_F(ColorPickerDialogTest, KnobStopsPastTheWheelsReachAndKeepsTheLastColour) {
    // The painted rim lies at 0.5 * wheel, which leaves a band from 0.5 to 0.6 where the knob
    // still follows the finger's direction but there is no colour to read.
    const float reach = 0.6f * wheel;
    Steps(PressWheel(0.3f * wheel, 0) + "\nframes 5");
    const Color inside = Preview();
    ExpectNear(inside, WheelArt(0.3f * wheel, 0));
    // Between the painted rim and the reach: the knob stops on the rim, the colour stays.
    Steps(MoveWheel(0.55f * wheel, 0.1f) + "\nframes 5");
    EXPECT_NEAR(std::hypot(KnobOffset().x, KnobOffset().y), 0.5f * wheel, 1e-3);
    EXPECT_GT(KnobOffset().y, 0);
    EXPECT_EQ(Preview(), inside);
    // Beyond the reach: nothing moves any more.
    const Vec2 onRim = KnobOffset();
    Steps(MoveWheel(reach + 0.3f, 0) + "\nframes 5\nrelease");
    EXPECT_NEAR(KnobOffset().x, onRim.x, 1e-3);
    EXPECT_NEAR(KnobOffset().y, onRim.y, 1e-3);
    EXPECT_EQ(Preview(), inside);
}

TEST_F(ColorPickerDialogTest, DragsThatBeginOffTheirTargetMoveAndPickNothing) {
    const Vec2 knob = KnobOffset();
    const Color before = Preview();
    const float thumb = ThumbX();
    // From the card's title into the wheel, and from the strip beside the thumb along it.
    Steps(Press(0, 2.6f) + "\n" + MoveWheel(0, 0) + "\nframes 10\nrelease");
    Steps(Press(1.2f, StripY()) + "\n" + Move(-1.2f, StripY()) + "\nframes 30\nrelease");
    // Exact equality is meant here: a drag that was not caught must not shift anything even
    // slightly.
    EXPECT_EQ(KnobOffset().x, knob.x);
    EXPECT_EQ(KnobOffset().y, knob.y);
    EXPECT_EQ(ThumbX(), thumb);
    EXPECT_EQ(Preview(), before);
}

TEST_F(ColorPickerDialogTest, ThumbPastEitherEndEasesToTheLimitWithoutANewShade) {
    // The second pass starts with the thumb at the left end, so it crosses the whole strip.
    for (const float side : {-1.0f, 1.0f}) {
        const float end = side * (HudCentreX - slider->levo->WorldPosition().x);
        const Color sentinel{0.1f, 0.2f, 0.3f, 1};
        // The thumb is caught where it lies and pulled past the end in the same frame.
        Steps(Press(ThumbX(), StripY()));
        // Set after the press, so that a shade picked at any later point of the drag would
        // overwrite it and fail the test.
        PaintScreen::customColorPicked = sentinel;
        picker->color_bg_active->tint = sentinel;
        Steps(Move(end + side * 0.6f, StripY()) + "\nframes 90\nrelease");
        EXPECT_NEAR(ThumbX(), end, 1e-3) << side;
        EXPECT_EQ(PaintScreen::customColorPicked, sentinel) << side;
        EXPECT_EQ(Preview(), sentinel) << side;
    }
}

TEST_F(ColorPickerDialogTest, CloseButtonAndBackKeyCloseTheDialog) {
    audio->ClearEvents();
    Steps("tap closeDialogButton\nframes 1");
    EXPECT_EQ(screens->dialogCon->ActiveDialog(), -1);
    EXPECT_FALSE(DialogsControl::dialogActive);
    bool clicked = false;
    for (const auto& e : audio->Events()) clicked |= e.action == "play" && e.clip == "Sounds/click.wav";
    EXPECT_TRUE(clicked);

    OpenPickerFromOwnSlot();
    Steps("key back\nframes 1");
    EXPECT_EQ(screens->dialogCon->ActiveDialog(), -1);
    EXPECT_EQ(screens->ActiveScreen(), screens::Paint) << "the paint screen ignores the key under a dialog";
}

TEST_F(ColorPickerDialogTest, BackKeyWithAPendingNextPictureReloadsTheMainScene) {
    ScreensControl::nextImage = true;
    Steps("key back\nwait 0.5");
    EXPECT_FALSE(ScreensControl::nextImage);
    GameObject* control = engine->Scenes().Find(ScreensControl::ObjectName);
    ASSERT_NE(control, nullptr);
    // The old screens pointer serves as an address to compare with; after the reload the fixture's
    // pointers no longer describe the running scene.
    EXPECT_NE(control->GetComponent<ScreensControl>(), screens) << "a fresh main scene";
    EXPECT_EQ(control->GetComponent<ScreensControl>()->ActiveScreen(), screens::Library);
}

}  // namespace
}  // namespace tinta::testing
