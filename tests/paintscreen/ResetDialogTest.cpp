// The two confirmations: resetting the open picture, and clearing the own palette from the settings
// dialog, answered by each of their buttons and by the back key.
#include "PaintScreenFixture.h"

namespace tinta::testing {
namespace {

// Both dialogs are tested in the same way: open one, answer it, then read which dialog is left and
// what became of the picture or the palette.
class ResetDialogTest : public PaintScreenTest {
protected:
    int Dialog() const { return screens->dialogCon->ActiveDialog(); }
    // Reads the texel at half the width and height, which is where a tap at uv 0.5 0.5 lands.
    bool CentreIsWhite() {
        const auto& texture = Engine().hitTex;
        const Color32 c = ToColor32(texture->GetPixel(texture->Width() / 2, texture->Height() / 2));
        return c == Color32{255, 255, 255, 255};
    }
    // The user's answer: a button's name, or "back" for the back key.
    void Answer(const std::string& answer) {
        Steps(answer == "back" ? "key back\nframes 2" : "tap " + answer + "\nframes 2");
    }
};

TEST_F(ResetDialogTest, OnlyYesResetsThePictureAndEveryAnswerClosesTheDialog) {
    struct Case {
        const char* answer;
        bool resets;
    } cases[] = {{"YesButton", true}, {"NoButton", false}, {"CloseButton", false}, {"back", false}};
    // All answers run in one app, so each case has to leave the centre white: a second tap with
    // the same colour on a filled region clears it, and the check that the centre is coloured
    // would fail.
    OpenPaintScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Steps("tap-uv 0.5 0.5\nwait 0.5");
        ASSERT_FALSE(CentreIsWhite());
        Steps("tap ResetButton");
        ASSERT_EQ(Dialog(), dialogs::ResetPicture);
        EXPECT_TRUE(DialogsControl::dialogActive);
        Steps("tap-at 270 560\nframes 2");
        EXPECT_EQ(Dialog(), dialogs::ResetPicture) << "the card is no button";
        Answer(c.answer);
        EXPECT_EQ(Dialog(), -1);
        EXPECT_FALSE(DialogsControl::dialogActive);
        EXPECT_EQ(CentreIsWhite(), c.resets);
        // korak must be 0 exactly when the answer resets; after the other answers the fill is
        // still a step to undo.
        EXPECT_EQ(Engine().korak == 0, c.resets) << "a reset drops the undo history";
        EXPECT_EQ(screens->screens[screens::Paint]->ActiveSelf(), true);
        if (!c.resets) Steps("tap UndoButton\nwait 0.5");  // back to white for the next answer
        Steps("wait 0.5");
    }
}

TEST_F(ResetDialogTest, ClearingThePaletteDeletesOnlyTheOwnColoursAndButtonsReturnToSettings) {
    // The buttons lead back to the settings dialog, while the back key closes everything, hence
    // -1. YesButton comes last because the other rows need the stored colours to be there still.
    struct Case {
        const char* answer;
        bool clears;
        int dialogAfter;
    } cases[] = {{"NoButton", false, dialogs::Settings},
                 {"CloseButton", false, dialogs::Settings},
                 {"back", false, -1},
                 {"YesButton", true, dialogs::Settings}};
    const Color32 own{10, 200, 30, 255};
    for (int slot : {0, 7, 49}) StoreColor("myColor" + std::to_string(slot), own);
    // A recent colour stored beside the own ones shows that the clearing stops at the myColor
    // keys.
    StoreColor("recentColor0", own);
    OpenPaintScreen();
    ASSERT_EQ(Look(paint->myColors[7]), 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Steps("tap SettingsButton\nframes 2\ntap ResetColorsButton\nframes 2");
        ASSERT_EQ(Dialog(), dialogs::ClearOwnPalette);
        Answer(c.answer);
        EXPECT_EQ(Dialog(), c.dialogAfter);
        // EXPECT_NE on two booleans: the key must be there when the answer does not clear, and
        // gone when it does.
        for (int slot : {0, 7, 49}) EXPECT_NE(Prefs().HasKey("myColor" + std::to_string(slot)), c.clears);
        EXPECT_TRUE(Prefs().HasKey("recentColor0"));
        // Look 2 is a slot that holds a colour, 0 an empty one.
        EXPECT_EQ(Look(paint->myColors[7]), c.clears ? 0 : 2);
        EXPECT_EQ(paint->myPaletteColor[7], c.clears ? palette::EmptySlot : own);
        EXPECT_EQ(Tint(paint->myColors[7]), c.clears ? palette::EmptySlot : own);
        // The button answers leave the settings open; they are closed here so that the next row
        // starts from the bare screen.
        screens->dialogCon->TurnOffAllDialogs();
        Steps("frames 2");
    }

    // A cleared slot asks for a colour again.
    Steps("tap ColorPaletteChooserWrap\nwait 1.2\ntap MyPalleteButton\nwait 1\ntap Pen7\nframes 2");
    EXPECT_EQ(Dialog(), dialogs::ColorPicker);
}

TEST_F(ResetDialogTest, ClearingAnEmptyPaletteStillShowsEverySlotEmpty) {
    OpenPaintScreen();
    Steps("tap SettingsButton\nframes 2\ntap ResetColorsButton\nframes 2\ntap YesButton\nframes 2");
    EXPECT_EQ(Dialog(), dialogs::Settings);
    for (GameObject* slot : paint->myColors) EXPECT_EQ(Look(slot), 0);
}

}  // namespace
}  // namespace tinta::testing
