// Recent and picked rings and the own palette, through the store and back.
#include <climits>

#include "PaintScreenFixture.h"
#include "core/ui/ScenePrefabs.h"
#include "platform/scene/Collider.h"

namespace tinta::testing {
namespace {

// Gives a different colour for each index the tests use; 10 gives (200, 100, 100). From 13 on the
// red channel would wrap round.
Color32 Shade(int i) {
    return {static_cast<uint8_t>(20 * i), 100, static_cast<uint8_t>(200 - 10 * i), 255};
}

// Reads the slot's first look whether or not it is the one being shown, so the colour can be
// checked in any state of the pen.
Color32 Slot(GameObject* page, int k) {
    return ToColor32(page->GetChild(k)->GetChild(0)->GetChild(0)->GetComponent<SpriteRenderer>()->tint);
}

TEST_F(PaintScreenTest, RecentRingKeepsTheLastTenDifferentColours) {
    OpenPaintScreen();
    // Eleven colours go into ten slots: the last, Shade(10), wraps round to slot 0 and replaces
    // Shade(0), while slots 1 to 9 keep theirs.
    for (int i = 0; i < 11; ++i) {
        paint->AddColorToRecent(Shade(i), 0);
        paint->AddColorToRecent(Shade(i), 0);  // a repeat adds nothing
    }
    EXPECT_EQ(Slot(paint->recentPallete, 0), Shade(10));
    for (int k = 1; k < 10; ++k) EXPECT_EQ(Slot(paint->recentPallete, k), Shade(k));
    // The counter is the running number of the last colour added, not its slot; the slot is the
    // counter modulo 10.
    EXPECT_EQ(Prefs().GetInt("lastRecentColor"), 10);
    EXPECT_EQ(ToColor32(GetColor(Prefs(), "recentColor0")), Shade(10));

    // A colour already there stays in its slot; the next new one still goes to the ring's slot.
    paint->AddColorToRecent(Shade(7), 0);
    // The repeated Shade(7) did not advance the counter, so this colour gets number 11 and lands
    // in slot 1.
    paint->AddColorToRecent(Color32{1, 1, 1, 255}, 0);
    EXPECT_EQ(Slot(paint->recentPallete, 7), Shade(7));
    EXPECT_EQ(Slot(paint->recentPallete, 1), (Color32{1, 1, 1, 255}));
}

struct RestoreCase {
    const char* what;
    // A variant, so that a case can also store text where a number belongs.
    Preferences::Value counter;
    int loaded;    // slots 0 … loaded − 1 get their stored colours
    int nextSlot;  // where the next new colour goes
};

TEST_F(PaintScreenTest, RingsContinueFromTheStoredCounterAndSurviveDamagedOnes) {
    // A counter of 3 means that slots 0 to 3 are filled and 4 is next. With 24 all ten are filled
    // and number 25 goes to slot 5. Negative, non-numeric and topmost values, the last of which
    // has no successor in an int, restart the ring as empty.
    const RestoreCase cases[] = {
        {"three", 3, 4, 4},
        {"past a full ring", 24, 10, 5},
        {"negative", -7, 0, 0},
        {"at the top", INT_MAX, 0, 0},
        {"not a number", std::string("x"), 0, 0},
    };
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(c.what);
        stored["lastRecentColor"] = c.counter;
        stored["lastPickedColor"] = c.counter;
        // All ten colours are stored in every case, so the counter alone decides how many are
        // loaded.
        for (int k = 0; k < 10; ++k) {
            StoreColor("recentColor" + std::to_string(k), Shade(k));
            StoreColor("pickedColor" + std::to_string(k), Shade(k));
        }
        OpenPaintScreen();
        for (int k = 0; k < 10; ++k) {
            const bool loaded = k < c.loaded;
            EXPECT_EQ(Slot(paint->recentPallete, k) == Shade(k), loaded) << "recent slot " << k;
            EXPECT_EQ(Slot(paint->pickedPallete, k) == Shade(k), loaded) << "picked slot " << k;
        }
        paint->AddColorToRecent(Color32{9, 9, 9, 255}, 0);
        EXPECT_EQ(Slot(paint->recentPallete, c.nextSlot), (Color32{9, 9, 9, 255}));
        // The app keeps its store in this folder, so it is stopped before the folder is emptied
        // for the next case.
        StopApp();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
    }
}

TEST_F(PaintScreenTest, PickedColourSelectsItsSlotOrJumpsToThePickedPage) {
    stored["lastPickedColor"] = 1;
    StoreColor("pickedColor0", Shade(0));
    StoreColor("pickedColor1", Shade(1));
    OpenPaintScreen();
    const Vec3 strip = paint->CetkaSlider->LocalPosition();

    paint->AddColorToPicked(Shade(1));
    // The picked page's slot k is pen 230 + k, so slot 1 is pen 231 and the new colour below
    // selects pen 232.
    EXPECT_EQ(Look(paint->cetke[231]), 1);
    EXPECT_EQ(paint->CetkaSlider->LocalPosition().x, strip.x) << "a known colour does not move the strip";
    EXPECT_EQ(Prefs().GetInt("lastPickedColor"), 1);

    paint->AddColorToPicked(Shade(5));
    EXPECT_EQ(Slot(paint->pickedPallete, 2), Shade(5));
    EXPECT_EQ(Look(paint->cetke[232]), 1);
    EXPECT_EQ(Look(paint->cetke[231]), 0);
    EXPECT_NEAR(paint->pickedPallete->WorldPosition().x, 100, 1e-3);
    EXPECT_EQ(CurrentDot(), 23);
    EXPECT_EQ(paint->footerText->text, "Colours from the picture");
    EXPECT_EQ(paint->arrowCount, 0);
    EXPECT_EQ(Prefs().GetInt("lastPickedColor"), 2);
    EXPECT_EQ(ToColor32(GetColor(Prefs(), "pickedColor2")), Shade(5));
}

TEST_F(PaintScreenTest, PipetteColourGoesToThePickedPage) {
    OpenPaintScreen();
    // The point is filled first, so the pipette reads a colour that the test has put there.
    Steps("tap Pen2\ntap-uv 0.25 0.25\nwait 0.5\ntap PipetaGO");
    ASSERT_TRUE(Engine().pipetaSeleceted);
    Steps("tap-uv 0.25 0.25\nwait 0.3\ntap DoneButton\nframes 2");
    // Nothing was stored beforehand, so the ring of picked colours begins at slot 0.
    EXPECT_EQ(Slot(paint->pickedPallete, 0), Engine().fill_color);
    EXPECT_EQ(Look(paint->cetke[230]), 1);
    EXPECT_TRUE(Prefs().HasKey("pickedColor0"));
}

TEST_F(PaintScreenTest, PipetteCircleShowsUnderThePointer) {
    OpenPaintScreen();
    Steps("tap PipetaGO");
    const Vec2 point{200, 500};
    Steps("tap-at " + At(point) + "\nframes 2");
    GameObject* circle = Engine().pipetaKrug;
    ASSERT_TRUE(circle && circle->ActiveInHierarchy());
    // The same HUD camera turns the tapped pixel into a world point, so both sides of the
    // comparison are in world units.
    const Vec3 pointer = Engine().HUDCamera->ScreenToWorldPoint({point.x, point.y, 0});
    EXPECT_NEAR(circle->GetChild(2)->WorldPosition().x, pointer.x, 0.01f);
}

TEST_F(PaintScreenTest, CancellingThePickerGivesPageSwipesBack) {
    OpenPaintScreen();
    Steps("tap ColorPaletteChooserWrap\nwait 1.2\ntap MyPalleteButton\nwait 1\ntap Pen2");
    ASSERT_EQ(screens->dialogCon->ActiveDialog(), dialogs::ColorPicker);
    // Opening the picker blocks page swipes; the back key leaves without passing through the
    // confirm button, so that way out has to release them too.
    EXPECT_FALSE(paint->allowSwipeLeftRight);
    Steps("key back\nframes 1");
    EXPECT_EQ(screens->dialogCon->ActiveDialog(), -1);
    EXPECT_TRUE(paint->allowSwipeLeftRight) << "a cancelled pick must not leave the pages stuck";
}

TEST_F(PaintScreenTest, EmptyOwnSlotIsFilledFromThePickerAndSelected) {
    OpenPaintScreen();
    // The picker's confirm button and its preview, as the colour-picker dialog carries them.
    GameObject* picker = screens->dialogCon->dialogs[dialogs::ColorPicker];
    GameObject& confirm = engine->Scenes().CreateObject("ButtonSetColor", picker);
    // The button needs a place in front of the HUD and a collider, or the tap by name below could
    // not hit it.
    confirm.SetWorldPosition(HudFront(0, -2));
    confirm.AddComponent<BoxCollider>(Vec3{}, Vec3{1, 1, 0.01f});
    auto& preview = confirm.AddComponent<SpriteRenderer>(nullptr, Vec2{1, 1});
    preview.tint = {0.2f, 0.4f, 0.6f, 1};
    // The paint screen takes the picked colour from this sprite's tint, here (51, 102, 153) in
    // 8-bit channels.
    paint->spriteForColor = &preview;

    Steps("tap ColorPaletteChooserWrap\nwait 1.2\ntap MyPalleteButton\nwait 1");
    // An own slot shows look 0 while empty, 1 when selected and 2 when filled but not selected.
    ASSERT_EQ(Look(paint->myColors[2]), 0);
    EXPECT_EQ(ShownDots(), 5);
    Steps("tap Pen2");
    ASSERT_EQ(screens->dialogCon->ActiveDialog(), dialogs::ColorPicker);
    EXPECT_FALSE(paint->allowSwipeLeftRight);

    Steps("tap ButtonSetColor\nframes 1");
    const Color32 picked = ToColor32(preview.tint);
    EXPECT_EQ(screens->dialogCon->ActiveDialog(), -1);
    EXPECT_TRUE(paint->allowSwipeLeftRight);
    EXPECT_EQ(Look(paint->myColors[2]), 1);
    EXPECT_EQ(Engine().fill_color, picked);
    EXPECT_EQ(ToColor32(GetColor(Prefs(), "myColor2")), picked);

    // Back in own-palette mode later: filled but no longer selected, the fill unchanged.
    Steps("tap ColorPaletteChooserWrap\nwait 1.2\ntap StandardButton\nwait 1");
    // Switching to the standard palette and back drops the selection but neither the slot's colour
    // nor the current fill colour.
    Steps("tap ColorPaletteChooserWrap\nwait 1.2\ntap MyPalleteButton\nwait 1");
    EXPECT_EQ(Look(paint->myColors[2]), 2);
    EXPECT_EQ(Engine().fill_color, picked);
    Steps("tap Pen2");
    EXPECT_EQ(Look(paint->myColors[2]), 1);
    EXPECT_EQ(screens->dialogCon->ActiveDialog(), -1) << "a filled slot is chosen, not refilled";
}

TEST_F(PaintScreenTest, StoredOwnColoursShowFilledAfterARestart) {
    StoreColor("myColor0", Color32{10, 20, 30, 255});
    stored["myColor1"] = std::string("damaged");
    OpenPaintScreen();
    EXPECT_EQ(paint->myPaletteColor[0], (Color32{10, 20, 30, 255}));
    // A damaged value reads as fully transparent black and the slot still counts as filled; a key
    // that is absent, as for slot 2, gives the empty slot.
    EXPECT_EQ(paint->myPaletteColor[1], (Color32{0, 0, 0, 0}));
    EXPECT_EQ(paint->myPaletteColor[2], palette::EmptySlot);
    EXPECT_EQ(Look(paint->myColors[0]), 2);
    EXPECT_EQ(Look(paint->myColors[1]), 2);
    EXPECT_EQ(Look(paint->myColors[2]), 0);
    EXPECT_EQ(Tint(paint->myColors[0]), (Color32{10, 20, 30, 255}));
}

}  // namespace
}  // namespace tinta::testing
