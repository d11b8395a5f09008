/*
 * Plays presses, drags, pinches and wheel turns through the runner and checks how the paint plane
 * reads them: as a fill, a pan, a zoom or a pipette sample. Positions mostly start as texture
 * coordinates, which PlaneScreenPoint turns into pixels and Point into step text. Zoom is the
 * camera's orthographicSize, so a smaller number is closer: 7 shows the whole picture and 1 is the
 * nearest.
 */
#include "paint/PaintFixture.h"

namespace tinta::testing {
namespace {

using PaintTouch = PaintTest;

std::string Point(Vec2 p) {
    return std::to_string(p.x) + " " + std::to_string(p.y);
}

TEST_F(PaintTouch, OnlyShortStillTapsFill) {
    struct Case {
        const char* name;
        double hold;   // seconds between down and up
        float travel;  // screen pixels
        bool fills;
    };
    // The limits lie between the rows: somewhere from 0.1 to 0.5 seconds of holding, and from 20
    // to 30 pixels of travel. Small finger movement must not cost the user a fill.
    const Case cases[] = {{"quick", 0.1, 0, true},
                          {"held half a second", 0.5, 0, false},
                          {"moved 20 pixels", 0.1, 20, true},
                          {"moved 30 pixels", 0.1, 30, false}};
    Open();
    // Stays valid for all cases, since at zoom 7 the plane cannot be panned.
    const Vec2 at = PlaneScreenPoint(0.25f, 0.25f);
    for (const Case& c : cases) {
        Step("press " + Point(at));
        if (c.travel > 0) Step("move " + Point({at.x + c.travel, at.y}));
        runner->Wait(c.hold);
        Step("release");
        runner->Wait(0.1);
        EXPECT_EQ(PixelAt(0.25f, 0.25f), c.fills ? Red : White) << c.name;
        // A second tap with the same colour clears the region, so the next case starts from white
        // again.
        if (c.fills) TapUv(0.25f, 0.25f);  // clear again
    }
}

TEST_F(PaintTouch, FirstTapAfterInstallationFillsWhateverItsLength) {
    screen.stepsDone.clear();
    screen.watched = false;
    Open();
    Step("press " + Point(PlaneScreenPoint(0.25f, 0.75f)));
    // Twice the hold that is refused once the first tutorial step is done.
    runner->Wait(1);
    Step("release");
    EXPECT_EQ(PixelAt(0.25f, 0.75f), Red);
    EXPECT_TRUE(screen.TutorialStepDone(1));
    EXPECT_EQ(Prefs().GetInt("korak1"), 1);
    // The finished step's routine is stopped and the next one started, once each.
    EXPECT_EQ(screen.stopped, (std::vector<std::string>{"TutorialFirstAnim"}));
    EXPECT_EQ(screen.started, (std::vector<std::string>{"TutorialSecondAnim"}));
}

TEST_F(PaintTouch, TapsAreIgnoredWhileADialogIsShownOrOverTheToolBar) {
    Open();
    session.dialogActive = true;
    TapUv(0.25f, 0.25f);
    EXPECT_EQ(PixelAt(0.25f, 0.25f), White);
    session.dialogActive = false;
    // Zoomed in, the plane reaches down under the tool bar (screen y < 288).
    logic->rtCamera->orthographicSize = 2;
    // 250 comes first: a fill from 300 could already have coloured the region below it.
    for (const float y : {250.0f, 300.0f}) {
        // Taken before the tap, to know which pixel lies under that screen point at this zoom and
        // pan.
        const Vec2 uv = logic->RaycastFunctCameraCord({150, y, 0});
        Step("tap-at 150 " + std::to_string(y));
        runner->Wait(0.1);
        EXPECT_EQ(PixelAt(uv.x, uv.y), y < 288 ? White : Red) << y;
    }
}

TEST_F(PaintTouch, DraggingPansOnlyWhenZoomedInAndWithinBounds) {
    Open();
    const Vec2 centre = PlaneScreenPoint(0.6f, 0.55f);
    Step("drag " + Point(centre) + " " + Point({centre.x + 100, centre.y}) + " 0.3");
    // At zoom 7 the pan range is zero, so the drag leaves the plane in place.
    EXPECT_EQ(logic->plane->LocalPosition(), (Vec3{0, 0, 0}));

    logic->rtCamera->orthographicSize = 1;
    // Repeated so that the plane runs into its limits, 4.5 across and 4.2 up at zoom 1, and has to
    // stop there.
    for (int i = 0; i < 3; ++i)
        Step("drag " + Point(centre) + " " + Point({centre.x + 500, centre.y + 500}) + " 0.3");
    EXPECT_NEAR(logic->plane->LocalPosition().x, 4.5f, 1e-4);
    EXPECT_NEAR(logic->plane->LocalPosition().y, 4.2f, 1e-4);
    EXPECT_EQ(PixelAt(0.6f, 0.55f), White) << "a drag is not a tap";
}

TEST_F(PaintTouch, PinchZoomStaysBetweenOneAndSeven) {
    Open();
    const Vec2 c = PlaneScreenPoint(0.5f, 0.55f);
    // The fingers go from 40 to 500 pixels apart, which zooms in; the second pinch closes them and
    // must end exactly at 7.
    Step("pinch " + Point(c) + " 40 500 1");
    EXPECT_GE(logic->Zoom(), 1);
    EXPECT_LT(logic->Zoom(), 2);
    EXPECT_TRUE(logic->scaleImage);
    Step("pinch " + Point(c) + " 500 20 1");
    EXPECT_FLOAT_EQ(logic->Zoom(), 7);
}

TEST_F(PaintTouch, FirstPinchCompletesTheZoomTutorialStep) {
    // With step 1 done, the zoom step is next, and completing it starts the third routine.
    screen.stepsDone = {1};
    Open();
    Step("pinch " + Point(PlaneScreenPoint(0.5f, 0.55f)) + " 100 200 0.3");
    EXPECT_TRUE(screen.TutorialStepDone(2));
    EXPECT_EQ(Prefs().GetInt("korak2"), 1);
    EXPECT_EQ(screen.started, (std::vector<std::string>{"TutorialThirdAnim"}));
}

TEST_F(PaintTouch, WheelZoomsAroundThePointerWithinLimits) {
    Open();
    const Vec2 at = PlaneScreenPoint(0.7f, 0.6f);
    Step("wheel " + Point(at) + " 3");
    // Each wheel step divides the zoom by 1.1, so three give 7 / 1.331, about 5.26.
    EXPECT_NEAR(logic->Zoom(), 7 / (1.1f * 1.1f * 1.1f), 1e-4);
    // The same pixel must still show the same texture point. This works here because the pan it
    // needs stays within the bounds.
    const Vec2 uv = logic->RaycastFunctCameraCord({at.x, at.y, 0});
    EXPECT_NEAR(uv.x, 0.7f, 1e-3);
    EXPECT_NEAR(uv.y, 0.6f, 1e-3);
    Step("wheel " + Point(at) + " 60");
    EXPECT_FLOAT_EQ(logic->Zoom(), 1);
    const Vec3 p = logic->plane->LocalPosition();
    EXPECT_LE(std::abs(p.x), 4.5f + 1e-4);
    EXPECT_LE(std::abs(p.y), 4.2f + 1e-4);
    // Back at the whole picture the pan range is zero, so the plane returns to the origin whatever
    // its position was.
    Step("wheel " + Point(at) + " -60");
    EXPECT_FLOAT_EQ(logic->Zoom(), 7);
    EXPECT_EQ(logic->plane->LocalPosition(), (Vec3{0, 0, 0}));
}

TEST_F(PaintTouch, PipetteSamplesAndDoneOrCancelDecides) {
    Open();
    logic->fill_color = Blue;
    TapUv(0.75f, 0.5f);
    logic->fill_color = Red;
    for (const bool done : {true, false}) {
        logic->PipetaClick();
        EXPECT_FALSE(logic->pipetaButton->ActiveSelf());
        EXPECT_TRUE(logic->pipeta->ActiveSelf());
        const Vec2 from = PlaneScreenPoint(0.25f, 0.25f);
        // The drag starts over white and ends over blue, so a blue ring proves that sampling
        // follows the pointer to the end.
        const Vec2 to = PlaneScreenPoint(0.75f, 0.4f);
        Step("drag " + Point(from) + " " + Point(to) + " 0.3");
        ASSERT_TRUE(logic->pipetaKrug->ActiveSelf());
        const auto* ring = logic->pipetaKrug->GetChild(3)->GetComponent<SpriteRenderer>();
        EXPECT_EQ(ToColor32(ring->tint), Blue);
        // In the first round the fill colour is still red, so a stray fill would show here.
        EXPECT_EQ(PixelAt(0.75f, 0.4f), Blue) << "sampling does not fill";
        if (done)
            logic->DoneClick();
        else
            logic->CancelClick();
        EXPECT_FALSE(logic->pipetaKrug->ActiveSelf());
        EXPECT_TRUE(logic->pipetaButton->ActiveSelf());
    }
    EXPECT_EQ(logic->fill_color, Blue);
    // Both rounds sample blue, so the single entry is what shows that cancelling picked nothing.
    EXPECT_EQ(screen.picked, (std::vector<Color32>{Blue}));
}

}  // namespace
}  // namespace tinta::testing
