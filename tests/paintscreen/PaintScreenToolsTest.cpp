// The paint screen's buttons, pens and modes, driven as a user would.
#include <functional>

#include "PaintScreenFixture.h"
#include "paintscreen/PaletteColors.h"

namespace tinta::testing {
namespace {

TEST_F(PaintScreenTest, FirstActivationSelectsPenSixInPensMode) {
    OpenPaintScreen();
    const Color32 six = StandardColors()[6];
    EXPECT_EQ(Engine().fill_color, six);
    EXPECT_FALSE(Engine().eraseMode);
    // Look gives 1 for the selected pen and 0 for its unselected neighbour, so the pair shows that
    // the selection did not spread.
    EXPECT_EQ(Look(paint->cetke[6]), 1);
    EXPECT_EQ(Look(paint->cetke[5]), 0);
    EXPECT_TRUE(paint->HolderCetke->ActiveSelf());
    EXPECT_TRUE(paint->pipetaGO->ActiveSelf());
    EXPECT_FALSE(paint->HolderShades->ActiveSelf());
    EXPECT_FALSE(paint->HolderMyColors->ActiveSelf());
    EXPECT_EQ(CurrentDot(), 0);
    EXPECT_EQ(ShownDots(), 24);
    EXPECT_EQ(paint->footerText->text, "Choose a colour");
    EXPECT_EQ(Tint(paint->cetke[0]), StandardColors()[0]);
}

TEST_F(PaintScreenTest, ButtonsAreDeadBeforeTheTutorialIsWatchedButSwipesStillCount) {
    stored.clear();  // a fresh install
    OpenPaintScreen();
    EXPECT_TRUE(Prefs().HasKey("showTutorial"));
    Steps("tap SettingsButton\ntap RightArrowButton\nwait 0.5");
    EXPECT_EQ(screens->dialogCon->ActiveDialog(), -1);
    EXPECT_EQ(paint->arrowCount, 0);

    // Before the first two steps a sideways swipe is ignored, an upward one raises the panel.
    Steps(Swipe(-200, 0) + "\nwait 0.3");
    EXPECT_EQ(paint->arrowCount, 0);
    Steps(Swipe(0, 100) + "\nwait 2");
    EXPECT_TRUE(paint->sliderVisible);
}

TEST_F(PaintScreenTest, SidewaysSwipeAfterTheFirstTwoStepsMakesTheButtonsLive) {
    // With korak1 and korak2 stored but not korak3, the screen opens with the tutorial unfinished.
    // One swipe then both turns the page and completes the tutorial: korak3 is stored,
    // watchedTutorial is set, and the settings button answers.
    stored = {{"korak1", 1}, {"korak2", 1}};
    OpenPaintScreen();
    ASSERT_FALSE(paint->watchedTutorial);
    Steps(Swipe(-200, 0) + "\nwait 0.3");
    EXPECT_EQ(paint->arrowCount, 1);
    EXPECT_TRUE(paint->watchedTutorial);
    EXPECT_TRUE(Prefs().HasKey("korak3"));
    Steps("tap SettingsButton");
    EXPECT_EQ(screens->dialogCon->ActiveDialog(), 1);
}

TEST_F(PaintScreenTest, HoldingUndoOpensTheResetConfirmationOncePerPress) {
    OpenPaintScreen();
    GameObject* undo = engine->Scenes().Find("UndoButton");
    const Vec3 screen = paint->HudCamera->WorldToScreenPoint(undo->WorldPosition());
    const std::string press = "press " + std::to_string(screen.x) + " " + std::to_string(screen.y);

    // 1.4 s and 1.6 s lie on either side of the hold time, so this first press must end without
    // the dialog.
    Steps(press + "\nwait 1.4\nrelease\nframes 2");
    EXPECT_EQ(screens->dialogCon->ActiveDialog(), -1) << "a short hold is an undo";

    Steps(press + "\nwait 1.6");
    EXPECT_EQ(screens->dialogCon->ActiveDialog(), 2);
    // Closed from code so that the finger stays down. The two seconds that follow are longer than
    // the hold time, so a timer that started again would open the dialog a second time.
    screens->dialogCon->TurnOffAllDialogs();
    Steps("wait 2");
    EXPECT_EQ(screens->dialogCon->ActiveDialog(), -1) << "fired again while still held";
    Steps("release\nframes 2");
    EXPECT_EQ(screens->dialogCon->ActiveDialog(), -1);
}

TEST_F(PaintScreenTest, PenTapWhileTheChooserIsOpenOnlyPlaysItsSound) {
    stored["MusicON"] = std::string("sss");
    OpenPaintScreen();
    Steps("tap ColorPaletteChooserWrap\nwait 1.2");
    ASSERT_TRUE(paint->animated);
    EXPECT_TRUE(paint->standardText->ActiveSelf());
    // Drops the sounds of opening the chooser, so that the clip found below comes from the pen
    // tap.
    audio->ClearEvents();
    Steps("tap Pen3");
    EXPECT_TRUE(PlayedClip(*audio, "Sounds/pen_chosen.wav"));
    EXPECT_EQ(paint->PenLastOpen, 6);
    EXPECT_EQ(Engine().fill_color, StandardColors()[6]);
    EXPECT_EQ(Look(paint->cetke[3]), 0);
}

TEST_F(PaintScreenTest, TheModeLabelsTakeAClickLikeTheirButtons) {
    OpenPaintScreen();
    const struct {
        const char* label;
        bool PaintScreen::*mode;  // nullptr: pens mode, which has no flag of its own
    } labels[] = {{"ShadesButtonLabel", &PaintScreen::ShadesModeBool},
                  {"MyPalleteButtonLabel", &PaintScreen::MyPalleteModeBool},
                  {"StandardButtonLabel", nullptr}};
    // The order matters for the last row: pens mode has no flag to check, so it is entered from
    // own palette mode, where MyPalleteModeBool was set and must be cleared.
    for (const auto& c : labels) {
        Steps("tap ColorPaletteChooserWrap\nwait 1.2");
        ASSERT_TRUE(paint->animated) << c.label;
        const std::string label = c.label;
        // Press and release are separate steps so that the shrunken label can be measured between
        // them.
        Steps("press " + Centre(label) + "\nframes 1");
        EXPECT_LT(Active(label).LocalScale().x, 1.0f) << c.label << " shows the press";
        Steps("release\nwait 1");
        EXPECT_FALSE(paint->animated) << c.label << " closes the chooser";
        if (c.mode) {
            EXPECT_TRUE(paint->*c.mode) << c.label;
        } else {
            EXPECT_FALSE(paint->ShadesModeBool || paint->MyPalleteModeBool) << c.label;
        }
    }
}

TEST_F(PaintScreenTest, RecentSlotChangesTheFillButNotTheLastPen) {
    OpenPaintScreen();
    // The fill puts its colour in recent slot 0, which is pen 220 on page 22; two left turns from
    // page 0 lead there.
    Steps("tap Pen3\ntap-uv 0.25 0.25\nwait 0.5");
    ASSERT_EQ(Tint(paint->cetke[220]), StandardColors()[3]) << "the fill went to the recent page";
    Steps("tap LeftArrowButton\nwait 1.6\ntap LeftArrowButton\nwait 1.6");
    ASSERT_EQ(paint->arrowCount, 22);
    // Writes a colour straight into the second recent slot, so the fill read after the tap must
    // come from the slot's tint and not from the last pen.
    paint->recentPallete->GetChild(1)->GetChild(0)->GetChild(0)->GetComponent<SpriteRenderer>()->tint =
        ToColor(Color32{1, 2, 3, 255});
    Steps("tap Pen221");
    EXPECT_EQ(Engine().fill_color, (Color32{1, 2, 3, 255}));
    EXPECT_EQ(paint->PenLastOpen, 3);
    EXPECT_EQ(Look(paint->cetke[221]), 1);

    // Shades mode takes its pen from PenLastOpen, still 3, so shade 3 becomes the fill. Had the
    // recent tap been stored there, the choice would follow 221 instead.
    Steps("tap ColorPaletteChooserWrap\nwait 1.2\ntap ShadesButton\nwait 0.5");
    EXPECT_TRUE(paint->ShadesModeBool);
    EXPECT_EQ(Engine().fill_color, ShadeColors()[3]);
    EXPECT_EQ(Look(paint->cetkeShades[3]), 1);
    EXPECT_EQ(ShownDots(), 12);
    EXPECT_EQ(paint->footerText->text, "Light and dark shades");
}

TEST_F(PaintScreenTest, StandardAfterAShadeShowsThePenButKeepsTheShadeAsFill) {
    OpenPaintScreen();
    Steps("tap ColorPaletteChooserWrap\nwait 1.2\ntap ShadesButton\nwait 1\ntap Pen4");
    ASSERT_EQ(Engine().fill_color, ShadeColors()[4]);
    // Both palettes share pen index 4: the pen and color_bg_active change to standard colour 4,
    // while the fill stays at shade 4.
    Steps("tap ColorPaletteChooserWrap\nwait 1.2\ntap StandardButton\nwait 1");
    EXPECT_TRUE(paint->BucketModeBool);
    EXPECT_EQ(Look(paint->cetke[4]), 1);
    EXPECT_EQ(ToColor32(paint->color_bg_active->tint), StandardColors()[4]);
    EXPECT_EQ(Engine().fill_color, ShadeColors()[4]);
    EXPECT_TRUE(paint->Navigation->ActiveSelf()) << "the page navigation returns once the chooser closed";
}

TEST_F(PaintScreenTest, ReturnFromTheFiltersScreenRestoresPensModeAndTheFill) {
    OpenPaintScreen();
    // The page is turned in pens mode first, so that the 1 expected at the end is a count that
    // survived both the mode switch and the visit to screen 11.
    Steps("tap RightArrowButton\nwait 1.6\ntap ColorPaletteChooserWrap\nwait 1.2\ntap ShadesButton\nwait 1");
    Steps("tap Pen8\ntap ShareButton\nwait 1");
    ASSERT_EQ(screens->ActiveScreen(), 11);
    screens->EnableScreen(3);
    Steps("frames 2");
    EXPECT_TRUE(paint->BucketModeBool);
    EXPECT_EQ(Engine().fill_color, ShadeColors()[8]);
    EXPECT_EQ(paint->arrowCount, 1) << "page counters outlive the visit to the filters";
    EXPECT_EQ(Look(paint->cetke[8]), 1);
}

TEST_F(PaintScreenTest, BackButtonMarksThePictureAndLeavesThroughTheLoadingScene) {
    OpenPaintScreen();
    // Afterwards only Prefs and the scenes are asked, because the PaintScreen object is gone and
    // paint must not be used any more.
    Steps("tap BackButton\nwait 1");
    EXPECT_TRUE(Prefs().HasKey("progres0"));
    EXPECT_TRUE(Prefs().HasKey("finishedTex0"));
    EXPECT_EQ(engine->Scenes().Find("PaintScreen"), nullptr);
}

TEST_F(PaintScreenTest, MusicButtonSwitchesTheStoredKeyAndItsIcon) {
    // The setting is the presence of the key, not its value: the button deletes it to switch off
    // and stores it to switch on. Of the two icons, index 0 belongs to on and 1 to off.
    stored["MusicON"] = std::string("sss");
    OpenPaintScreen();
    ASSERT_TRUE(paint->musicOnOff[0]->ActiveSelf());
    Steps("tap MusicButton");
    EXPECT_FALSE(Prefs().HasKey("MusicON"));
    EXPECT_FALSE(paint->musicOnOff[0]->ActiveSelf());
    EXPECT_TRUE(paint->musicOnOff[1]->ActiveSelf());
    Steps("tap MusicButton");
    EXPECT_TRUE(Prefs().HasKey("MusicON"));
}

TEST_F(PaintScreenTest, KeyboardUndoAndArrowKeysActLikeTheirButtons) {
    OpenPaintScreen();
    Steps("tap-uv 0.25 0.25\nwait 1");
    const int step = Engine().korak;
    ASSERT_GT(step, 0);
    Steps("key z\nwait 1");
    EXPECT_EQ(Engine().korak, step) << "z alone is no undo";
    // The modifier stays down across the steps until the matching false is queued; left down, it
    // would still be held for the arrow keys below.
    engine->GetInput().QueueKey("left ctrl", true);
    Steps("key z\nwait 1");
    engine->GetInput().QueueKey("left ctrl", false);
    EXPECT_EQ(Engine().korak, step - 1);

    Steps("key right\nwait 1.6");
    EXPECT_EQ(paint->arrowCount, 1);
    Steps("key left\nwait 1.6\nkey left\nwait 1.6");
    EXPECT_EQ(paint->arrowCount, 23);
}

// Redo takes back an undo from the button beside it or from Ctrl+Shift+Z and Ctrl+Y, under the
// undo button's rules; a new fill leaves nothing to redo.
TEST_F(PaintScreenTest, RedoButtonAndKeysTakeBackAnUndo) {
    OpenPaintScreen();
    Steps("tap-uv 0.25 0.25\nwait 1\ntap-uv 0.75 0.75\nwait 1");
    const int step = Engine().korak;
    const std::vector<Color32> coloured = Engine().Colouring()->GetPixels32();
    // Undoes by button, then redoes by shortcut. ASSERT_EQ returns from this lambda alone, and
    // before ctrl goes down, so a failed undo leaves no key held.
    const auto redoWith = [&](const char* modifier, const char* key) {
        Steps("tap UndoButton\nwait 1");
        ASSERT_EQ(Engine().korak, step - 1);
        engine->GetInput().QueueKey("left ctrl", true);
        if (modifier) engine->GetInput().QueueKey(modifier, true);
        Steps(std::string("key ") + key + "\nwait 1");
        engine->GetInput().QueueKey("left ctrl", false);
        if (modifier) engine->GetInput().QueueKey(modifier, false);
    };
    struct Case {
        const char* name;
        std::function<void()> redo;
    };
    const Case cases[] = {
        {"the button", [&] { Steps("tap UndoButton\nwait 1\ntap RedoButton\nwait 1"); }},
        {"ctrl+shift+z", [&] { redoWith("left shift", "z"); }},
        {"ctrl+y", [&] { redoWith(nullptr, "y"); }},
    };
    // Each redo first undoes one step and then restores it, so every case starts from the same
    // step and pixels and their order is free.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.redo();
        EXPECT_EQ(Engine().korak, step);
        EXPECT_TRUE(Engine().Colouring()->GetPixels32() == coloured);
    }

    // This undone step is kept waiting through both refusals below, so korak staying at step - 1
    // shows that the redo was blocked, not that there was nothing to redo.
    Steps("tap UndoButton\nwait 1");
    DialogsControl::dialogActive = true;
    engine->GetInput().QueueKey("left ctrl", true);
    Steps("key y\nwait 1");
    engine->GetInput().QueueKey("left ctrl", false);
    EXPECT_EQ(Engine().korak, step - 1) << "a dialog over the screen";
    DialogsControl::dialogActive = false;
    paint->watchedTutorial = false;
    Steps("tap RedoButton\nwait 1");
    EXPECT_EQ(Engine().korak, step - 1) << "the tutorial is running";
    paint->watchedTutorial = true;

    // The undo left korak at step - 1 and the new fill makes it step; had the old redo survived,
    // the button would give step + 1.
    Steps("tap-uv 0.25 0.75\nwait 1\ntap RedoButton\nwait 1");
    EXPECT_EQ(Engine().korak, step) << "the new fill is the step; nothing is left to redo";
    EXPECT_FALSE(Engine().CanRedo());
}

}  // namespace
}  // namespace tinta::testing
