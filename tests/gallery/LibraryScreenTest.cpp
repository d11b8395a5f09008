/*
 * Checks the library's list of pictures: which taps open one, how drags and the wheel scroll it,
 * what its thumbnails show, and how it is laid out at several screen sizes. Tests drive the app
 * with scripted steps and then read the screen's own components, the active screen or dialog and
 * the static values that screens pass to one another. Those statics outlive an app, so tests that
 * open it several times stop it and reset them after each pass.
 */
#include <cmath>
#include <utility>

#include "GalleryFixture.h"
#include "core/Communication.h"
#include "core/ProcessValues.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/ScrollView.h"

namespace tinta::testing {

namespace {

class LibraryTest : public GalleryTest {};

}  // namespace

TEST_F(LibraryTest, PictureWithProgressAsksFirstOneWithoutOpensAtOnceWithItsSound) {
    OpenApp();
    engine->Prefs().SetString(keys::MusicOn, keys::Marker);
    SaveProgress(5);

    Steps("tap PaintsBoxes5");
    // The picture's number is already set while the dialog is still asking, so the answer needs
    // only to open the paint screen.
    EXPECT_EQ(ScreensControl::textureNum, 5);
    EXPECT_EQ(Dialogs().ActiveDialog(), dialogs::ContinueProgress);
    EXPECT_EQ(Screens().ActiveScreen(), screens::Library);
    // The sound belongs to the opening of a picture, so the question alone must not play it.
    // Picture 6 below has no progress and plays it once.
    EXPECT_EQ(PlaysOf("Sounds/picture_open.wav"), 0);

    Steps("key back");
    // -1 stands for no open dialog.
    EXPECT_EQ(Dialogs().ActiveDialog(), -1);
    Steps("tap PaintsBoxes6");
    EXPECT_EQ(ScreensControl::textureNum, 6);
    EXPECT_EQ(Screens().ActiveScreen(), screens::Paint);
    EXPECT_EQ(PlaysOf("Sounds/picture_open.wav"), 1);
}

TEST_F(LibraryTest, OnlyATapThatMovesLessThanATenthOfAUnitOpensAPicture) {
    // 540 × 960: the HUD world is 10 units high, so a unit is 96 pixels.
    const struct {
        float travel;  // pixels, straight up
        bool opens;
    } cases[] = {{0, true}, {4, true}, {10, false}, {60, false}};
    // A tenth of a unit is 9.6 pixels here. A travel of 4 pixels is about 0.04 units and still
    // opens the picture, while 10 pixels is about 0.104 and counts as a scroll.
    for (const auto& c : cases) {
        OpenApp();
        // Worked out anew in each pass, since every pass opens a new app with new objects.
        const Vec2 box = ScreenPointOf(*Library().boxElement[2]);
        Steps("press " + At(box) + "\nmove " + At({box.x, box.y + c.travel / 2}) + "\nmove " +
              At({box.x, box.y + c.travel}) + "\nrelease\nwait 0.5");
        EXPECT_EQ(Screens().ActiveScreen() == screens::Paint, c.opens) << c.travel << " px";
        StopApp();
        ProcessValues::ResetAll();
    }
}

TEST_F(LibraryTest, ATapThatCatchesTheGlidingListOnlyStopsIt) {
    OpenApp();
    // A long, quick drag, so that the list is still gliding when the finger has gone. The check
    // after it makes sure of that, as otherwise the next tap would catch nothing.
    Steps("drag 270 250 270 750 0.15");
    ASSERT_GT(std::abs(Library().rectScroll->Velocity()), 1.0f);
    Steps("tap-at 400 500\nwait 0.3");
    EXPECT_EQ(Screens().ActiveScreen(), screens::Library);
    EXPECT_EQ(Library().rectScroll->Velocity(), 0);
    // The very same tap as before. It opens a picture now because the list is at rest, which shows
    // that the first one was used up by stopping it.
    Steps("tap-at 400 500\nwait 0.3");
    EXPECT_EQ(Screens().ActiveScreen(), screens::Paint);
}

TEST_F(LibraryTest, WheelScrollsTheListAndATapAfterItStillOpensAPicture) {
    OpenApp();
    // A negative turn moves down the list, one unit for each step, and the wait lets the movement
    // settle.
    Steps("wheel 270 480 -3\nwait 4");
    EXPECT_NEAR(Library().rectScroll->ScrollOffset(), 3, 0.1f);
    // Ten steps back from offset 3 would end at -7, so the list must stop exactly at its top.
    Steps("wheel 270 480 10\nwait 4");
    EXPECT_EQ(Library().rectScroll->ScrollOffset(), 0);
    Steps("tap PaintsBoxes2\nwait 0.3");
    EXPECT_EQ(Screens().ActiveScreen(), screens::Paint) << "a turn of the wheel is no drag";
}

// 1280 × 720 shows the 9:16 column from x 438 to 843 with bars beside it.
TEST_F(LibraryTest, InALandscapeWindowTheWheelScrollsTheListOverTheBarsAndTheHeaderToo) {
    const struct {
        const char* where;
        Vec2 at;
    } points[] = {
        {"left bar", {100, 360}}, {"right bar, beside the header", {1200, 680}}, {"header", {640, 680}}};
    for (const auto& p : points) {
        SCOPED_TRACE(p.where);
        OpenApp();
        // The window is resized after the app has opened, so the column has to follow the change.
        // Heights count from the bottom, which puts 680 of 720 in the header.
        Steps("resize 1280x720\nwheel " + At(p.at) + " -2\nwait 4");
        EXPECT_NEAR(Library().rectScroll->ScrollOffset(), 2, 0.1f);
        StopApp();
        ProcessValues::ResetAll();
    }
    OpenApp();
    // The same place over the left bar that scrolled the list above, now with the settings open.
    Steps("resize 1280x720\ntap SettingsButton\nwait 0.5\nwheel 100 360 -2\nwait 4");
    EXPECT_EQ(Library().rectScroll->ScrollOffset(), 0) << "a dialog holds the list";
}

TEST_F(LibraryTest, ScrollOffsetSurvivesLeavingAndReturning) {
    // Two ways to come back: through another screen, and by tapping the library's own button while
    // the library is already shown.
    for (const char* away : {"tap MyWorksButton\nwait 0.2\ntap LibraryButton", "tap LibraryButton"}) {
        OpenApp();
        Steps("drag 270 300 270 700 0.4\nwait 3");
        // Stops what is left of the glide, so that the offset read next is still the right one
        // after the steps that follow.
        Library().rectScroll->StopMovement();
        const float scrolled = Library().sliderHolder->LocalPosition().y;
        ASSERT_GT(scrolled, 3.0f);
        Steps(std::string(away) + "\nwait 0.2");
        EXPECT_EQ(Screens().ActiveScreen(), screens::Library);
        EXPECT_FLOAT_EQ(Communication::verScrollPoz, scrolled);
        EXPECT_NEAR(Library().sliderHolder->LocalPosition().y, scrolled, 1e-4f);
        // The list itself agrees, so the next drag moves on from here instead of jumping.
        EXPECT_NEAR(Library().rectScroll->ScrollOffset(), scrolled, 1e-4f);
        StopApp();
        // The stored offset is static and would make the next pass open already scrolled.
        Communication::verScrollPoz = 0;
    }
}

TEST_F(LibraryTest, ThirtyPicturesMakeContentOf3565WithPictures28And29InTheLastRow) {
    OpenApp();
    LibraryScreen& library = Library();
    // Below them, the row of own pictures: its title and, with no picture yet, the "+" card.
    const float myPictures =
        library.imports ? (LibraryScreen::MyPicturesTitleHeight + GridRowStep) / library.canvasUnit : 0;
    // The rows are measured in world units, so the part for own pictures is divided by canvasUnit
    // to match the content's size. Without imports it adds nothing.
    EXPECT_FLOAT_EQ(library.contentSize.y, 3565 + myPictures);
    for (int picture : {28, 29}) {
        // There are two pictures to a row, so 28 and 29 share row 14, counted from 0: 28 on the
        // left and 29 on the right. Their y is -2.56 - 14 × 2.68 = -40.08.
        const Vec3 p = library.boxElement[picture]->LocalPosition();
        EXPECT_FLOAT_EQ(p.x, picture == 28 ? -1.36f : 1.36f);
        EXPECT_NEAR(p.y, -2.56f - 14 * 2.68f, 1e-4f);
        EXPECT_FLOAT_EQ(p.z, -1);
    }
    // Scrolled to its end, the last row stands whole above the tab bar.
    library.rectScroll->SetNormalizedPosition(0);
    Steps("frames 1");
    // With imports, the list ends in the card that adds a picture and not in picture 29.
    const GameObject& last = library.imports ? *library.addPictureBox : *library.boxElement[29];
    // Positions are centres, so the card's lower edge is 1.26 units further down and the tab bar's
    // upper edge 0.675 units further up, at 96 pixels a unit.
    const float cardBottom = ScreenPointOf(last).y - 1.26f * 96;
    const float tabBarTop = ScreenPointOf(*Screens().screens[0]->FindDescendant("TabBar")).y + 0.675f * 96;
    EXPECT_GT(cardBottom, tabBarTop);
    // The upper limit keeps the end of the list from leaving a wide empty gap above the tab bar.
    EXPECT_LT(cardBottom - tabBarTop, 40);
}

TEST_F(LibraryTest, ThumbnailShowsSavedProgressOnlyWhenKeyAndReadableFileAgree) {
    const struct {
        const char* name;
        bool key;
        const char* file;  // "", "red" or "broken"
        bool showsProgress;
    } cases[] = {{"no progress", false, "", false},
                 {"key and file", true, "red", true},
                 {"file without key", false, "red", false},
                 {"key without file", true, "", false},
                 {"damaged file", true, "broken", false}};
    OpenApp();
    for (const auto& c : cases) {
        DataFolder& data = engine->Data();
        // Clears both the file and the key, so that nothing of the case before takes part in this
        // one.
        data.Delete(stored::ProgressPath(data, 7));
        engine->Prefs().DeleteKey(stored::ProgressKey(7));
        if (c.key) engine->Prefs().SetString(stored::ProgressKey(7), keys::Marker);
        if (std::string(c.file) == "red")
            WriteFile(stored::ProgressPath(data, 7), SolidPng({220, 40, 40, 255}));
        if (std::string(c.file) == "broken")
            WriteFile(stored::ProgressPath(data, 7), {0x89, 'P', 'N', 'G', 1, 2});
        // Painting ends in another screen; the library refreshes when it is shown again.
        Steps("tap MyWorksButton\nwait 0.2\ntap LibraryButton\nwait 0.2");
        // The third child of a box carries the mesh with the thumbnail.
        auto* mesh = Library().boxElement[7]->GetChild(2)->GetComponent<MeshRenderer>();
        ASSERT_TRUE(mesh->material.mainTexture) << c.name;
        // The saved colour is 220, 40, 40, or about 0.86 red and 0.16 green, so it passes both
        // limits. The middle is sampled because the file is one colour all over.
        const Color centre = mesh->material.mainTexture->GetPixelBilinear(0.5f, 0.5f);
        const bool red = centre.r > 0.8f && centre.g < 0.3f;
        EXPECT_EQ(red, c.showsProgress) << c.name;
    }
}

TEST_F(LibraryTest, BackKeyOpensQuitOnlyWhenNoDialogIsOpen) {
    OpenApp();
    Steps("tap SettingsButton");
    ASSERT_EQ(Dialogs().ActiveDialog(), dialogs::Settings);
    Steps("key back");
    // Says only that the quit dialog stays away; what the key does to the settings is left open,
    // and so all dialogs are turned off next.
    EXPECT_NE(Dialogs().ActiveDialog(), dialogs::Quit);
    Dialogs().TurnOffAllDialogs();
    Steps("frames 2\nkey back");
    EXPECT_EQ(Dialogs().ActiveDialog(), dialogs::Quit);
}

TEST_F(LibraryTest, ContinueProgressDialogOpensThePictureWithOrWithoutItsProgress) {
    const struct {
        const char* answer;
        int screen;
        bool fromDialog;
        bool continueProgress;
    } cases[] = {{"tap ContinueProgressButton", screens::Paint, true, true},
                 {"tap StartOverButton", screens::Paint, true, false},
                 {"tap CloseButtonProgressDialog", screens::Library, false, false},
                 {"key back", screens::Library, false, false}};
    for (const auto& c : cases) {
        OpenApp();
        // Writes the file along with its keys, because a box with no progress would open at once
        // and never show the dialog.
        SaveProgress(3);
        Steps("tap PaintsBoxes3");
        ASSERT_TRUE(DialogsControl::dialogActive);
        Steps(c.answer);
        EXPECT_EQ(Screens().ActiveScreen(), c.screen) << c.answer;
        EXPECT_EQ(Dialogs().ActiveDialog(), -1) << c.answer;
        EXPECT_EQ(ScreensControl::fromProgressDialog, c.fromDialog) << c.answer;
        // The choice is checked only where an answer led on to painting; after a close it has no
        // meaning.
        if (c.fromDialog) {
            EXPECT_EQ(ScreensControl::continueProgress, c.continueProgress) << c.answer;
        }
        // Neither answer removes the saved progress.
        EXPECT_TRUE(engine->Prefs().HasKey(stored::ProgressKey(3))) << c.answer;
        EXPECT_TRUE(engine->Data().FileExists(stored::ProgressPath(engine->Data(), 3))) << c.answer;
        StopApp();
        // fromProgressDialog is static, so without the reset a later case could find the true left
        // by an earlier one.
        ProcessValues::ResetAll();
    }
}

TEST_F(LibraryTest, CornersAndSettingsButtonHugTheLayoutsColumnOrBandAtEverySize) {
    OpenApp(1600, 900);
    GameObject& screen = *Screens().screens[screens::Library];
    const Camera& hud = *Library().HudCamera;
    for (const auto& [w, h] : {std::pair{1600, 900}, std::pair{1080, 2340}, std::pair{540, 960}}) {
        SCOPED_TRACE(::testing::Message() << w << "x" << h);
        // One running app goes through all the sizes, so the corners must be placed again at each
        // change and not only at the start.
        engine->SetScreenSize(w, h);
        // The column of a wide screen and the band of a tall one both draw the 9:16 layout.
        const Rect view = hud.PixelRect();
        const float left = hud.ScreenToWorldPoint({view.x, 0, 0}).x;
        const float right = hud.ScreenToWorldPoint({view.x + view.width, 0, 0}).x;
        // The layout is 10 units high at 9:16, so it is 5.625 wide and reaches 2.8125 to each side
        // of x 100, whatever the screen's size.
        EXPECT_NEAR(left, 100 - 2.8125f, 1e-4);
        EXPECT_NEAR(right, 100 + 2.8125f, 1e-4);
        EXPECT_FLOAT_EQ(screen.FindDescendant("coska_goreLevo")->WorldPosition().x, left);
        EXPECT_FLOAT_EQ(screen.FindDescendant("coska_doleLevo")->WorldPosition().x, left);
        EXPECT_FLOAT_EQ(screen.FindDescendant("coska_goreDesno")->WorldPosition().x, right);
        EXPECT_FLOAT_EQ(screen.FindDescendant("coska_doleDesno")->WorldPosition().x, right);
        // A tenth of the width in from the left edge: 97.1875 + 0.5625 = 97.75.
        EXPECT_FLOAT_EQ(Library().settingsButton->WorldPosition().x, left + (right - left) / 10);
    }
}

}  // namespace tinta::testing
