/*
 * Drives the paint screen's shade slider with scripted gestures and compares what follows from
 * them: the engine's fill colour, the tints of the two circles and the position of the thumb.
 * SetUp first taps pen 2 and swipes the shade panel up, since the strip shades the chosen pen.
 * Horizontal positions are offsets from HudCentreX and vertical ones are world y; the helpers read
 * them from the scene when a gesture is built, so a second gesture starts from where the first
 * left the thumb.
 */
#include "ColorPickerFixture.h"
#include "core/ui/ScenePrefabs.h"
#include "paintscreen/MoveSlider2.h"
#include "platform/render/SpriteRenderer.h"

namespace tinta::testing {
namespace {

class ShadeSliderTest : public ColorPickerTest {
protected:
    void SetUp() override {
        ColorPickerTest::SetUp();
        // A missing slider becomes null here, so the assertion below fails and the test body is
        // skipped instead of dereferencing it.
        slider = paint->moveSlider2 ? paint->moveSlider2->GetComponent<MoveSlider2>() : nullptr;
        ASSERT_NE(slider, nullptr) << "the paint screen carries the shade slider";
        // Pen 2 and the shade panel up.
        Steps("tap Pen2\n" + Swipe(0, 100) + "\nwait 1.5");
        ASSERT_TRUE(paint->sliderVisible);
        pen = paint->penColors[2];
    }

    float StripY() const { return slider->levo->WorldPosition().y; }
    // Half the strip's length, positive because levo lies left of the centre. With levo 3 units to
    // the left, 0.6f * End() is 1.8 units right of the middle and a negative share lies on the
    // left.
    float End() const { return HudCentreX - slider->levo->WorldPosition().x; }
    float ThumbX() const { return slider->Object().WorldPosition().x - HudCentreX; }
    Color LargeCircle() const { return slider->zaBojuKrugVeci->tint; }

    MoveSlider2* slider = nullptr;
    Color32 pen{};
};

// The bytes are promoted to int, so the sum runs from 0 to 765 without wrapping; alpha is left
// out.
int Brightness(Color32 c) {
    return c.r + c.g + c.b;
}

TEST_F(ShadeSliderTest, FillColourFollowsTheThumbAndTheLargeCircleTakesItOnRelease) {
    const int penLight = Brightness(pen);
    struct Case {
        float share;  // of the strip's half length, from the middle
        bool lighter;
    };
    for (const Case c : {Case{-0.7f, true}, Case{0.7f, false}}) {
        const Color before = LargeCircle();
        Steps(Press(ThumbX(), StripY()) + "\n" + Move(c.share * End(), StripY()) + "\nframes 30");
        EXPECT_TRUE(slider->krug->ActiveSelf());
        const Color32 fill = Engine().fill_color;
        // Only one of the two comparisons may hold in each case, and the margin of 60 out of 765
        // keeps a barely changed colour from passing.
        EXPECT_EQ(c.lighter, Brightness(fill) > penLight + 60) << c.share;
        EXPECT_EQ(!c.lighter, Brightness(fill) < penLight - 60) << c.share;
        EXPECT_FALSE(Engine().eraseMode);
        EXPECT_EQ(ToColor32(slider->zaBojuKrugMali->tint), fill);
        EXPECT_EQ(LargeCircle(), before) << "the large circle waits for the finger to lift";
        Steps("release");
        EXPECT_FALSE(slider->krug->ActiveSelf());
        EXPECT_EQ(ToColor32(LargeCircle()), fill);
    }
}

TEST_F(ShadeSliderTest, FingerDriftingOffTheStripStillSamplesTheLineWhereItBegan) {
    // Far above and below the strip the sample line stays the one of the first touch; a sample off
    // the strip would read its corner pixel, white.
    for (const float drift : {1.5f, -1.5f}) {
        Steps(Press(ThumbX(), StripY()) + "\n" + Move(0.6f * End(), StripY() + drift) + "\nframes 30");
        const Color32 fill = Engine().fill_color;
        Steps("release");
        EXPECT_LT(Brightness(fill), Brightness(pen)) << drift;
        // The same drag without the drift is the reference: the height of the finger must make no
        // difference to the colour.
        Steps(Press(ThumbX(), StripY()) + "\n" + Move(0.6f * End(), StripY()) + "\nframes 30\nrelease");
        EXPECT_EQ(Engine().fill_color, fill) << drift;
    }
}

TEST_F(ShadeSliderTest, TouchesOffTheThumbMoveAndPickNothing) {
    const Color before = LargeCircle();
    const Color32 fill = Engine().fill_color;
    const float thumb = ThumbX();
    // The finger lands near the right end and crosses to the left, so the thumb must not be caught
    // on the way either.
    Steps(Press(0.8f * End(), StripY()) + "\n" + Move(-0.8f * End(), StripY()) + "\nframes 20\nrelease");
    EXPECT_EQ(ThumbX(), thumb);
    EXPECT_EQ(Engine().fill_color, fill);
    EXPECT_EQ(LargeCircle(), before);
}

TEST_F(ShadeSliderTest, ChoosingAPenPutsThumbAndMagnifierBackOnTheMiddle) {
    Steps(Press(ThumbX(), StripY()) + "\n" + Move(0.8f * End(), StripY()) + "\nframes 30\nrelease");
    // Without this a thumb that had never left the middle would pass the checks below.
    ASSERT_GT(ThumbX(), 0.5f * End());
    Steps(Swipe(0, -100) + "\nwait 1.5\ntap Pen3\n" + Swipe(0, 100) + "\nwait 1.5");
    EXPECT_NEAR(slider->Object().LocalPosition().x, 0, 1e-4);
    EXPECT_NEAR(slider->krug->LocalPosition().x, 0, 1e-4);
    // The strip now shades pen 3: its middle is the pen's own colour.
    Steps(Press(0, StripY()) + "\nframes 2\nrelease");
    const Color32 middle = Engine().fill_color, pen3 = paint->penColors[3];
    EXPECT_NEAR(middle.r, pen3.r, 6);
    EXPECT_NEAR(middle.g, pen3.g, 6);
    EXPECT_NEAR(middle.b, pen3.b, 6);
}

}  // namespace
}  // namespace tinta::testing
