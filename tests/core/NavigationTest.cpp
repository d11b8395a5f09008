/*
 * Drives the running app from screen to screen and dialog to dialog, and checks what is open, what
 * is remembered and what a scene reload keeps. Most tests start the app, go to the main scene and
 * then call the screen and dialog controls directly. The static values of ScreensControl carry a
 * request across a reload: a test sets them first, reloads, and then looks at what the main scene
 * made of them.
 */
#include "ShellAppFixture.h"
#include "core/StoredKeys.h"
#include "core/text/xmlParser.h"
#include "platform/scene/GameObject.h"

namespace tinta::testing {
namespace {

class Navigation : public ShellAppTest {};

TEST_F(Navigation, MainSceneStartsOnLibraryOrOnMyWorksForAWorkFromThere) {
    StartApp();
    ToMainScene();
    EXPECT_EQ(Screens().ActiveScreen(), screens::Library);
    EXPECT_EQ(Dialogs().ActiveDialog(), -1);

    // The flag has to be set before the reload, because the main scene picks its first screen
    // while it loads.
    ScreensControl::fromMyWorks = true;
    ReloadMainScene();
    EXPECT_EQ(Screens().ActiveScreen(), screens::MyWorks);
}

TEST_F(Navigation, PassingScreensAreNotRememberedSoLeavingThemReturnsToTheMainScreen) {
    StartApp();
    ToMainScene();
    ScreensControl& control = Screens();
    control.EnableScreen(screens::Filters);
    control.EnableScreen(screens::Share);
    EXPECT_EQ(control.ReturnLastOpenedScreen(), screens::Filters);
    control.EnableScreen(screens::Language);
    // Share was opened after Filters, yet Filters comes back: neither Share nor Language replaced
    // the remembered screen.
    control.EnableLastScreen();
    EXPECT_EQ(control.ActiveScreen(), screens::Filters);
}

TEST_F(Navigation, OnlyPersistentDialogsAreRemembered) {
    StartApp();
    ToMainScene();
    DialogsControl& control = Dialogs();
    control.EnableDialog(dialogs::Settings);
    // ResetPicture becomes the active dialog but leaves lastOpened at Settings, so the two values
    // differ from here on.
    control.EnableDialog(dialogs::ResetPicture);
    EXPECT_EQ(control.lastOpened, dialogs::Settings);
    EXPECT_EQ(control.ActiveDialog(), dialogs::ResetPicture);
    control.EnableDialog(dialogs::ContinueProgress);
    EXPECT_EQ(control.lastOpened, dialogs::ContinueProgress);
    control.EnableDialog(dialogs::Quit);
    control.EnableLastDialog();
    EXPECT_EQ(control.ActiveDialog(), dialogs::ContinueProgress);
    control.TurnOffAllDialogs();
    EXPECT_EQ(control.ActiveDialog(), -1);
    EXPECT_EQ(Screens().ActiveScreen(), screens::Library) << "dialogs never change the screen";
}

TEST_F(Navigation, LibraryDestroyedWhilePaintingComesBackOnlyWithTheNextLoad) {
    StartApp();
    ToMainScene();
    Screens().EnableScreen(screens::Paint);
    Screens().DestroyInActiveScreens();
    runner->Frames(1);
    // Enabling a destroyed screen leaves no screen active at all; it does not build the screen
    // again.
    Screens().EnableScreen(screens::Library);
    EXPECT_EQ(Screens().ActiveScreen(), -1);
    EXPECT_EQ(engine->Scenes().Find("LibraryScreen"), nullptr);
    // The dialogs forget the destroyed lists, and the text service the destroyed texts, instead of
    // touching them.
    Dialogs().EnableDialog(dialogs::Settings);
    Dialogs().TurnOffAllDialogs();
    engine->Prefs().SetString("jezik", "Nemacki");
    // These calls have no expectation of their own: they pass by running through without reaching
    // a destroyed object.
    engine->Scenes().Find("xmlParser")->GetComponent<xmlParser>()->PromeniJezik();

    ReloadMainScene();
    EXPECT_EQ(Screens().ActiveScreen(), screens::Library);
}

TEST_F(Navigation, NextPictureAfterTheLastOpensTheFirst) {
    StartApp();
    ToMainScene();
    // With 30 pictures numbered from 0, 29 is the last. No own pictures exist here, so the next
    // one wraps round to 0, which has no saved progress and opens directly in Paint.
    ScreensControl::textureNum = 29;
    ScreensControl::nextImage = true;
    ReloadMainScene();
    EXPECT_EQ(ScreensControl::textureNum, 0);
    EXPECT_FALSE(ScreensControl::nextImage);
    EXPECT_EQ(Screens().ActiveScreen(), screens::Paint);
}

TEST(NextPicture, FollowsTheLibrarysRowsThroughTheOwnPicturesAndAroundToTheFirst) {
    const std::vector<int> own{30, 32, 40};
    const struct {
        int picture;
        std::vector<int> own;
        // Own pictures may have gaps: after 30 comes 32, because 31 is not in the list. After the
        // last own picture, 40, the row starts again at 0.
        int next;
    } cases[] = {
        {5, own, 6},  {29, own, 30}, {30, own, 32},
        {40, own, 0}, {29, {}, 0},   {31, own, 1},  // a picture no row shows counts as the first
    };
    for (const auto& c : cases) EXPECT_EQ(ScreensControl::NextPicture(c.picture, c.own), c.next) << c.picture;
}

TEST_F(Navigation, NextPictureWithSavedProgressAsksOverNoScreen) {
    StartApp();
    ToMainScene();
    // The progress belongs to picture 6, the one about to be opened, not to picture 5, which is
    // being left.
    engine->Prefs().SetString(stored::ProgressKey(6), keys::Marker);
    ScreensControl::textureNum = 5;
    ScreensControl::nextImage = true;
    ReloadMainScene();
    EXPECT_EQ(ScreensControl::textureNum, 6);
    EXPECT_FALSE(ScreensControl::nextImage) << "spent: leaving that picture must not open another";
    EXPECT_EQ(Screens().ActiveScreen(), -1);
    EXPECT_EQ(Dialogs().ActiveDialog(), dialogs::ContinueProgress);
}

TEST_F(Navigation, ProcessValuesSurviveReloadsButNotANewRun) {
    StartApp();
    ToMainScene();
    ScreensControl::textureNum = 7;
    ScreensControl::fromProgressDialog = true;
    // Goes the long way, through the loading scene, which moves on to the main scene by itself
    // within the second waited.
    engine->Scenes().LoadScene(LoadingSceneIndex);
    Steps("wait 1");
    ASSERT_EQ(engine->Scenes().ActiveSceneIndex(), MainSceneIndex);
    EXPECT_EQ(ScreensControl::textureNum, 7);
    EXPECT_TRUE(ScreensControl::fromProgressDialog);

    StopApp();
    StartApp();
    EXPECT_EQ(ScreensControl::textureNum, 0);
    EXPECT_FALSE(ScreensControl::fromProgressDialog);
}

TEST_F(Navigation, LowMemoryMessageShowsTheNoticeWhichTheBackKeyCloses) {
    StartApp();
    ToMainScene();
    Steps("host LowMemoryDialog memory low\nwait 0.3");
    EXPECT_EQ(Dialogs().ActiveDialog(), dialogs::LowMemory);
    EXPECT_TRUE(DialogsControl::dialogActive);
    EXPECT_EQ(Dialogs().lastOpened, 0) << "a passing notice is not remembered";
    Steps("key back");
    EXPECT_EQ(Dialogs().ActiveDialog(), -1);
    EXPECT_FALSE(DialogsControl::dialogActive);
    EXPECT_EQ(Screens().ActiveScreen(), screens::Library);
}

TEST_F(Navigation, DumpShowsScreenDialogAndProcessValues) {
    StartApp();
    ToMainScene();
    Screens().EnableScreen(screens::About);
    const std::string dump = runner->Snapshot();
    // The fields are compared as text, so the screen's number counts here: About has to stay 9 for
    // readers of the dump.
    for (const char* field : {"\"screen\":9", "\"dialog\":-1", "\"dialogActive\":false", "\"textureNum\":0",
                              "\"nextImage\":false", "\"Chartboost\":false", "\"numOfImages\":30"})
        EXPECT_NE(dump.find(field), std::string::npos) << field << " in " << dump;
}

}  // namespace
}  // namespace tinta::testing
