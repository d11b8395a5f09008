// The paint tutorial as a user meets it: hints and captions in their order and timing, the gestures
// that complete the steps, the automatic completions, the completion message and the stored steps.
#include "PaintScreenFixture.h"
#include "core/ui/TutorialHint.h"
#include "paintscreen/TutorialText.h"

namespace tinta::testing {
namespace {

class TutorialTest : public PaintScreenTest {
protected:
    // Stored keys of a user who has done the first `steps` steps on an earlier visit.
    void StoreStepsDone(int steps) {
        // The assignment replaces the whole map, so any other key has to be added or erased after
        // this call. With steps = 3 it leaves showTutorial, korak1, korak2 and korak3.
        stored = {{"showTutorial", std::string("sss")}};
        for (int step = 1; step <= steps; ++step) stored["korak" + std::to_string(step)] = 1;
    }
    bool Shown(const GameObject* object) const { return object->ActiveInHierarchy(); }
    // A hidden caption reads as empty even if its mesh still holds the last text, so comparing
    // with an empty string checks that nothing is on screen.
    std::string Caption() const { return Shown(paint->TutorialText) ? paint->TutorialTextMesh->text : ""; }
    // The colour of the plane's pixel under texture coordinate (0.5, 0.5), where tap-uv fills.
    Color32 CentrePixel() {
        // The texture is fetched at each call, so the pixel is the one on the plane at that
        // moment.
        const auto& texture = Engine().hitTex;
        return ToColor32(texture->GetPixel(texture->Width() / 2, texture->Height() / 2));
    }
    void Pinch() { Steps("pinch 270 500 100 300 0.3\nwait 0.2"); }
    void SwipeUp() { Steps(Swipe(0, 150) + "\nwait 1.5"); }
    void SwipeDown() { Steps(Swipe(0, -150) + "\nwait 1.5"); }
};

constexpr Color32 White{255, 255, 255, 255};

TEST_F(TutorialTest, FirstVisitShowsTheTapHintThenTheFirstTapFillsAndLaterTapsDoNot) {
    // With no keys at all the visit counts as the first one and the tutorial starts by itself.
    stored.clear();
    OpenPaintScreen();
    Steps("wait 0.5");
    EXPECT_FALSE(Shown(paint->TutorialTap)) << "the hint waits 1.2 s";
    // The two waits add up to only 0.8 s, so the rest of the 1.2 s has to pass inside
    // OpenPaintScreen; a change to the time that call takes shifts these checks.
    Steps("wait 0.3");
    ASSERT_TRUE(Shown(paint->TutorialTap));
    EXPECT_EQ(Caption(), "Tap an area to fill it with colour.");
    EXPECT_GT(paint->TutorialText->LocalPosition().y, 3.5f) << "the caption slides in from above";
    Steps("wait 1.5");
    EXPECT_LT(paint->TutorialText->LocalPosition().y, TutorialText::RestPosition.y + 0.011f);

    // The first tap fills even when held long.
    ASSERT_EQ(CentrePixel(), White);
    // The centre of the plane is the spot CentrePixel reads, so the held press and the pixel
    // checks speak of the same area.
    const Vec3 centre = Engine().rtCamera->WorldToScreenPoint(Engine().plane->WorldPosition());
    Steps("press " + std::to_string(centre.x) + " " + std::to_string(centre.y) +
          "\nwait 1\nrelease\nwait 0.3");
    EXPECT_NE(CentrePixel(), White);
    EXPECT_TRUE(Prefs().HasKey("korak1"));
    EXPECT_FALSE(Shown(paint->TutorialTap));
    EXPECT_EQ(Caption(), "");
    Steps("wait 1.2");
    EXPECT_TRUE(Shown(paint->TutorialPinch));
    EXPECT_EQ(Caption(), "Pinch with two fingers to zoom in.");

    // Until step 3 is done a quick tap fills nothing.
    const int steps = Engine().korak;
    Steps("tap-uv 0.2 0.2\nwait 0.5");
    EXPECT_EQ(Engine().korak, steps);
}

TEST_F(TutorialTest, AMouseUserReadsWhatTheMouseDoesUntilATouchComes) {
    stored.clear();
    OpenPaintScreen();
    // This click completes no step; it only makes the mouse the pointer in use before the first
    // caption is read.
    Steps("pointer mouse\ntap-at 20 500\nwait 1.3");
    EXPECT_EQ(Caption(), "Click an area to fill it with colour.");
    Steps("tap-uv 0.5 0.5\nwait 1.3");
    ASSERT_TRUE(Prefs().HasKey("korak1"));
    EXPECT_EQ(Caption(), "Turn the mouse wheel to zoom in.");
    Steps("wheel 270 500 2\nwait 1.3");
    ASSERT_TRUE(Prefs().HasKey("korak2")) << "the wheel is the mouse's zoom";
    EXPECT_EQ(Caption(), "Drag the palette sideways to see more colours.");
    Steps(Swipe(-300, 0) + "\nwait 0.5");
    ASSERT_TRUE(Prefs().HasKey("korak3")) << "a drag of the strip is the mouse's swipe";
    Steps("tap Pen3\nwait 1.3");
    EXPECT_EQ(Caption(), "Drag the palette up to see shades of your colour.");

    // One touch, on a touch screen beside the mouse, and the hints speak of fingers again.
    Steps("pointer finger\ntap Pen4\nwait 1.3");
    EXPECT_EQ(Caption(), "Swipe up to see shades of your colour.");
}

TEST_F(TutorialTest, AClickTheWaitingStepCannotTakeMakesItsHintPulse) {
    stored.clear();
    OpenPaintScreen();
    Steps("wait 3.8");
    // The hint must be off just before the click, or its being on afterwards would prove nothing
    // about the click.
    ASSERT_FALSE(Shown(paint->TutorialTap)) << "between two showings";
    Steps("tap SettingsButton\nframes 1");
    EXPECT_EQ(screens->dialogCon->ActiveDialog(), -1) << "the buttons wait for the tutorial";
    ASSERT_TRUE(Shown(paint->TutorialTap));
    EXPECT_TRUE(RequireComponent<TutorialHint>(*paint->TutorialTap).Pulsing());
    EXPECT_EQ(Caption(), "Tap an area to fill it with colour.");

    // The step's own gesture is no stray click: the fill moves on without a pulse.
    Steps("wait 1\ntap-uv 0.5 0.5\nframes 2");
    ASSERT_TRUE(Prefs().HasKey("korak1"));
    // A pulse would have put the pinch hint up at once; its ordinary first showing comes only
    // after a delay.
    EXPECT_FALSE(Shown(paint->TutorialPinch));
    // A refused fill during the zoom step is one.
    Steps("wait 1.5\ntap-uv 0.2 0.2\nframes 1");
    ASSERT_TRUE(Shown(paint->TutorialPinch));
    EXPECT_TRUE(RequireComponent<TutorialHint>(*paint->TutorialPinch).Pulsing());
}

TEST_F(TutorialTest, StepThreeCompletesByItselfAfterItsFourShowingsAndMakesTheButtonsLive) {
    StoreStepsDone(1);
    // This has to follow StoreStepsDone, which writes the key. Without it the buttons wait for the
    // tutorial, unlike on a later visit.
    stored.erase("showTutorial");  // the first visit, with step 1 done on it
    OpenPaintScreen();
    ASSERT_FALSE(paint->watchedTutorial);
    Pinch();  // starts the step-3 routine at its first frame, 0.5 s ago
    EXPECT_TRUE(Prefs().HasKey("korak2"));
    Steps("wait 1");
    EXPECT_TRUE(Shown(paint->TutorialSwipeLevoDesno));
    EXPECT_EQ(Caption(), "Swipe sideways to see more colours.");
    // Counted from the start of the routine this is 0.5 + 1 + 19.5 = 21.0 s, still too early. The
    // 0.4 s below brings it to 21.4 s, so the completion has to fall between the two.
    Steps("wait 19.5");
    EXPECT_FALSE(Prefs().HasKey("korak3"));
    EXPECT_FALSE(paint->watchedTutorial);
    Steps("wait 0.4");
    EXPECT_TRUE(Prefs().HasKey("korak3"));
    EXPECT_TRUE(paint->watchedTutorial);
    EXPECT_FALSE(Shown(paint->TutorialSwipeLevoDesno));
    EXPECT_EQ(Caption(), "");
    Steps("tap SettingsButton");
    EXPECT_EQ(screens->dialogCon->ActiveDialog(), dialogs::Settings);
}

TEST_F(TutorialTest, LaterVisitShowsNoHintUntilAGestureStartsTheNextStep) {
    StoreStepsDone(1);
    OpenPaintScreen();
    // Far longer than the 1.2 s a first visit waits for its hint, so a hint that was going to
    // start by itself would have shown.
    Steps("wait 5");
    for (GameObject* hint : {paint->TutorialTap, paint->TutorialPinch, paint->TutorialSwipeLevoDesno})
        EXPECT_FALSE(Shown(hint));
    EXPECT_EQ(Caption(), "");
    Pinch();
    EXPECT_TRUE(Prefs().HasKey("korak2"));
    Steps("wait 1");
    EXPECT_TRUE(Shown(paint->TutorialSwipeLevoDesno));
    Steps("tap SettingsButton");
    EXPECT_EQ(screens->dialogCon->ActiveDialog(), dialogs::Settings) << "the buttons work at once";
}

// Each later step gives up waiting for its gesture after four showings and counts as done.
TEST_F(TutorialTest, StepsCompleteByThemselvesAtTheirTimes) {
    struct Case {
        int doneBefore;
        std::string trigger;  // starts the step's routine
        int step;
        double seconds;  // from the trigger to the automatic completion
    } cases[] = {
        {3, "tap Pen3", 4, 21.2},
        {3, "tap Pen3\n" + Swipe(0, 150), 5, 23.2},  // the swipe that completes step 4 starts step 5
        {5, "tap UndoButton", 6, 21.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        // The app is stopped before its folder is changed, and each case gets an empty one, so the
        // keys one case saves can't complete a step in the next.
        StopApp();
        dataDir = FreshFolder();
        StoreStepsDone(c.doneBefore);
        OpenPaintScreen();
        Steps(c.trigger);
        const std::string key = "korak" + std::to_string(c.step);
        // The check brackets the completion: for 21.2 s the key must be missing after 20.95 s and
        // present after 21.35 s, counted from the end of the trigger's script.
        Steps("wait " + std::to_string(c.seconds - 0.25));
        EXPECT_FALSE(Prefs().HasKey(key));
        EXPECT_NE(Caption(), "");
        Steps("wait 0.4");
        EXPECT_TRUE(Prefs().HasKey(key));
        EXPECT_TRUE(paint->korak[c.step]);
        EXPECT_EQ(Caption(), "");
        if (c.step == 4) {
            EXPECT_FALSE(paint->cetvrtaAnimacija);
        }
        if (c.step == 5) {
            // The completion message has its own delay, so its routine is already running while
            // the caption is still empty.
            EXPECT_TRUE(paint->IsRoutineRunning("TutorialCompleted"));
        }
    }
}

TEST_F(TutorialTest, UpwardSwipeEndsEveryStepFourRoutineThatPenTapsStarted) {
    StoreStepsDone(3);
    OpenPaintScreen();
    // Each pen tap starts the step-4 routine, so several are under way when the swipe comes, and
    // all of them have to stop.
    Steps("tap Pen3\nwait 0.5\ntap Pen4\nwait 0.5\ntap Pen5\nwait 1");
    ASSERT_TRUE(Shown(paint->TutorialSwipeGoreDole));
    EXPECT_EQ(Caption(), "Swipe up to see shades of your colour.");
    SwipeUp();
    EXPECT_TRUE(Prefs().HasKey("korak4"));
    EXPECT_FALSE(paint->IsRoutineRunning("TutorialForthAnim"));
    EXPECT_TRUE(paint->sliderVisible);
    // No left-over instance brings the step-4 hint back; the step-5 hint follows.
    Steps("wait 2");
    EXPECT_TRUE(Shown(paint->TutorialSwipeDoleGore));
    EXPECT_EQ(Caption(), "Swipe down to hide the shades.");
    // Looks every half second for 10 s, because a surviving routine would show its hint only now
    // and then and a single look could miss it.
    for (int i = 0; i < 20; ++i) {
        Steps("wait 0.5");
        ASSERT_FALSE(Shown(paint->TutorialSwipeGoreDole)) << "at " << i * 0.5 << " s";
    }
}

TEST_F(TutorialTest, UpwardSwipeBeforeAnyPenShowsTheStepFiveHintButLeavesStepFourOpen) {
    StoreStepsDone(3);
    OpenPaintScreen();
    SwipeUp();
    ASSERT_TRUE(paint->sliderVisible);
    Steps("wait 2");
    EXPECT_TRUE(Shown(paint->TutorialSwipeDoleGore));
    EXPECT_FALSE(Prefs().HasKey("korak4"));
    // Set by hand because no pen was tapped here; it lets the test see that the downward swipe
    // clears the flag.
    paint->cetvrtaAnimacija = true;  // as a pen tap would leave it
    SwipeDown();
    EXPECT_FALSE(Shown(paint->TutorialSwipeDoleGore));
    EXPECT_FALSE(paint->IsRoutineRunning("TutorialFifthAnim"));
    EXPECT_FALSE(paint->cetvrtaAnimacija);
    // The swipe takes the hint away but earns nothing, since step 4 is still open.
    EXPECT_FALSE(Prefs().HasKey("korak5"));
    EXPECT_EQ(Caption(), "");
}

TEST_F(TutorialTest, CompletionMessageShowsOnceForThreeSecondsAndLeavingEndsIt) {
    StoreStepsDone(4);
    OpenPaintScreen();
    SwipeUp();
    Steps("tap color_shade_arrow_down\nwait 1.8");  // the arrow completes step 5 like a downward swipe
    ASSERT_TRUE(Prefs().HasKey("korak5"));
    EXPECT_FALSE(Shown(paint->tutCompleted));
    EXPECT_FALSE(Shown(paint->tutInfo));
    // The message is absent 1.8 s after the arrow and present at 2.2 s, so it starts in between.
    // The 3 s that follow reach 5.2 s, when it must be gone and tutInfo must have taken its place.
    Steps("wait 0.4");
    EXPECT_TRUE(Shown(paint->tutCompleted));
    EXPECT_EQ(Caption(), "Well done! Now you know all the tricks.");
    Steps("wait 3");
    EXPECT_FALSE(Shown(paint->tutCompleted));
    EXPECT_TRUE(paint->tutInfo->ActiveSelf());
    EXPECT_EQ(Caption(), "");
    Steps("wait 5");
    EXPECT_FALSE(Shown(paint->tutCompleted)) << "shown once";

    // Leaving while it shows ends it.
    StopApp();
    dataDir = FreshFolder();
    StoreStepsDone(4);
    OpenPaintScreen();
    SwipeUp();
    Steps("tap color_shade_arrow_down\nwait 2.5");
    ASSERT_TRUE(Shown(paint->tutCompleted));
    screens->EnableScreen(screens::Filters);
    // ActiveSelf reads the object's own flag. Shown could be false merely because a parent is off,
    // and the message would then return with the screen.
    EXPECT_FALSE(paint->tutCompleted->ActiveSelf());
    EXPECT_FALSE(paint->TutorialText->ActiveSelf());
    EXPECT_TRUE(paint->tutInfo->ActiveSelf());
    EXPECT_FALSE(paint->IsRoutineRunning("TutorialCompleted"));
}

TEST_F(TutorialTest, HintsLeftOnWhenTheScreenIsLeftDoNotComeBackWithIt) {
    StoreStepsDone(3);
    OpenPaintScreen();
    Steps("tap Pen3\nwait 1.5");
    ASSERT_TRUE(Shown(paint->TutorialSwipeGoreDole));
    screens->EnableScreen(screens::Filters);
    screens->EnableScreen(screens::Paint);
    // Four showings take about 21 s, or some 5 s each, so 8 s is long enough for a routine that
    // outlived the screen to show its hint again.
    Steps("wait 8");
    EXPECT_FALSE(Shown(paint->TutorialSwipeGoreDole));
    EXPECT_EQ(Caption(), "");
}

TEST_F(TutorialTest, UndoWithNothingToUndoStartsStepSixAndHoldingUndoCompletesIt) {
    StoreStepsDone(5);
    OpenPaintScreen();
    // The first undo takes back the fill just made and must not count as an empty one; the second,
    // below, finds nothing left and starts step 6.
    Steps("tap-uv 0.5 0.5\nwait 0.5\ntap UndoButton\nwait 2");
    EXPECT_FALSE(Shown(paint->TutorialLongTap)) << "that undo had a fill to undo";
    Steps("tap UndoButton\nwait 1.5");
    ASSERT_TRUE(Shown(paint->TutorialLongTap));
    EXPECT_EQ(Caption(), "Hold the undo button to start the picture again.");

    GameObject* undo = engine->Scenes().Find("UndoButton");
    // The button belongs to the HUD, so its screen point comes from HudCamera and not from the
    // camera that shows the plane.
    const Vec3 at = paint->HudCamera->WorldToScreenPoint(undo->WorldPosition());
    // The finger is still down during the checks below: holding alone completes the step and opens
    // the dialog, without waiting for the lift.
    Steps("press " + std::to_string(at.x) + " " + std::to_string(at.y) + "\nwait 1.6");
    EXPECT_TRUE(Prefs().HasKey("korak6"));
    EXPECT_FALSE(Shown(paint->TutorialLongTap));
    EXPECT_FALSE(paint->IsRoutineRunning("TutorialSixthAnim"));
    EXPECT_EQ(screens->dialogCon->ActiveDialog(), dialogs::ResetPicture);
    Steps("release\nframes 2");
}

}  // namespace
}  // namespace tinta::testing
