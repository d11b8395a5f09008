/*
 * Runs the app through scripted taps, presses and wheel turns on the works gallery, then reads
 * back the shown boxes, the active screen, the stored files and the preference keys. Where a test
 * needs works, it saves them after OpenApp and before the tap on MyWorksButton, so the gallery
 * lists them as it opens. ShownWorks turns the boxes into names such as PaintsBoxes-4/1, picture 4
 * and work 1, which the scripts also use as tap targets.
 */
#include "GalleryFixture.h"
#include "core/ProcessValues.h"
#include "platform/scene/ScrollView.h"

namespace tinta::testing {

namespace {

class MyWorksTest : public GalleryTest {
protected:
    // The names of the shown work boxes, in gallery order.
    std::vector<std::string> ShownWorks() const {
        // Children are read in holder order and inactive ones are left out, so a comparison with
        // this list checks the order as well as the content.
        std::vector<std::string> names;
        GameObject* holder = MyWorks().sliderHolder;
        for (int i = 0; i < holder->ChildCount(); ++i)
            if (holder->GetChild(i)->ActiveSelf()) names.push_back(holder->GetChild(i)->Name());
        return names;
    }
    bool NoWorksTextShown() const { return MyWorks().noWorksText->ActiveSelf(); }
};

}  // namespace

TEST_F(MyWorksTest, ListsWorksByPictureThenInListingOrderAndSkipsOtherFiles) {
    OpenApp();
    // Saved in the reverse of the expected order, so a gallery that listed works in saving order
    // would fail.
    SaveWork(4, 1);
    SaveWork(4, 0);
    SaveWork(2, 0);
    // The strays lie in picture 4's own folder and hold real PNG bytes, so only their names can
    // rule them out.
    for (const char* stray : {"/notes.txt", "/Photo01.png", "/Photo.png", "/PhotoX.png"})
        WriteFile(stored::FinishedFolder(engine->Data(), 4) + stray, SolidPng({1, 2, 3, 255}));
    Steps("tap MyWorksButton\nwait 0.2");
    EXPECT_EQ(ShownWorks(),
              (std::vector<std::string>{"PaintsBoxes-2/0", "PaintsBoxes-4/0", "PaintsBoxes-4/1"}));
    EXPECT_EQ(MyWorks().numFinished, 3);
    EXPECT_FALSE(NoWorksTextShown());
}

TEST_F(MyWorksTest, WithoutWorksTheNoWorksTextOffersTheFirstPicture) {
    OpenApp();
    Steps("tap MyWorksButton\nwait 0.2");
    EXPECT_TRUE(NoWorksTextShown());
    Steps("tap StartColoringButton");
    EXPECT_EQ(ScreensControl::textureNum, 0);
    EXPECT_EQ(Screens().ActiveScreen(), screens::Paint);
}

TEST_F(MyWorksTest, InALandscapeWindowTheWheelOverASideBarBesideTheHeaderScrollsTheWorks) {
    OpenApp();
    for (int work = 0; work < 10; ++work) SaveWork(3, work);
    // The resize comes after the gallery is open, so the layout has to follow it. The wheel point
    // lies 80 pixels from the right edge; -2 must end as offset 2, and the long wait lets the
    // scroll settle.
    Steps("tap MyWorksButton\nwait 0.2\nresize 1280x720\nwheel 1200 680 -2\nwait 4");
    EXPECT_NEAR(MyWorks().rectScroll->ScrollOffset(), 2, 0.1f);
}

TEST_F(MyWorksTest, AQuickTapReopensTheWorkAndAHeldPressDoesNot) {
    OpenApp();
    SaveWork(6, 2);
    Steps("tap MyWorksButton\nwait 0.2");
    const Vec2 box = ScreenPointOf(*MyWorks().sliderHolder->GetChild(0));
    // The held press goes first because it must leave the gallery open for the second one at the
    // same point. Held for 0.15 it does nothing, for 0.1 it opens the work, so the limit lies
    // between.
    Steps("press " + At(box) + "\nwait 0.15\nrelease\nwait 0.2");
    EXPECT_EQ(Screens().ActiveScreen(), screens::MyWorks);
    Steps("press " + At(box) + "\nwait 0.1\nrelease\nwait 0.2");
    EXPECT_EQ(Screens().ActiveScreen(), screens::Paint);
    EXPECT_EQ(ScreensControl::textureCat, 6);
    // The box is child 0 but the work is number 2, so the number has to come from the work and not
    // from its place in the list.
    EXPECT_EQ(ScreensControl::textureNumFromMyWorks, 2);
}

TEST_F(MyWorksTest, DeleteModeTurnsTapsOnWorksIntoNothingAndMarksIntoDeletes) {
    OpenApp();
    SaveWork(1, 0);
    Steps("tap MyWorksButton\nwait 0.2");
    EXPECT_FALSE(engine->Scenes().Find("DeleteFromMyWorks-1/0")) << "marks are hidden outside delete mode";
    Steps("tap DeleteButton");
    ASSERT_TRUE(MyWorks().deleteModeActive);
    Steps("tap PaintsBoxes-1/0\nwait 0.2");
    EXPECT_EQ(Screens().ActiveScreen(), screens::MyWorks);

    // Leaving in delete mode and coming back shows no marks and the delete button again.
    Steps("tap LibraryButton\nwait 0.1\ntap MyWorksButton\nwait 0.1");
    EXPECT_FALSE(MyWorks().deleteModeActive);
    EXPECT_FALSE(engine->Scenes().Find("DeleteFromMyWorks-1/0"));
    EXPECT_TRUE(engine->Scenes().Find("DeleteButton"));
    EXPECT_FALSE(engine->Scenes().Find("FinishDeletingButton"));

    // One tap on the mark deletes without a question. Both the work's file and its copy for
    // loading must go, and as it was the only work, the text for an empty gallery comes back.
    Steps("tap DeleteButton\ntap DeleteFromMyWorks-1/0\nframes 1");
    EXPECT_TRUE(ShownWorks().empty());
    EXPECT_FALSE(engine->Data().FileExists(stored::FinishedPath(engine->Data(), 1, 0)));
    EXPECT_FALSE(engine->Data().FileExists(stored::FinishedForLoadingPath(engine->Data(), 1, 0)));
    EXPECT_TRUE(NoWorksTextShown());
}

TEST_F(MyWorksTest, DeletingThePicturesLastWorkAlsoForgetsItsProgress) {
    // Work 0 is deleted in both cases. With {0} nothing remains, so progress, journal and both
    // keys go; with {0, 1} work 1 remains and they all stay.
    const struct {
        const char* name;
        std::vector<int> works;  // of picture 8
        bool progressKept;
    } cases[] = {{"only work", {0}, false}, {"one of two", {0, 1}, true}};
    for (const auto& c : cases) {
        OpenApp();
        SaveProgress(8);
        for (int work : c.works) SaveWork(8, work);
        DataFolder& data = engine->Data();
        // The journal's content does not matter here, only whether the file is still there
        // afterwards.
        WriteFile(stored::JournalPath(data, 8), {1, 2, 3});
        Steps("tap MyWorksButton\nwait 0.2\ntap DeleteButton\ntap DeleteFromMyWorks-8/0\nframes 1");
        EXPECT_EQ(data.FileExists(stored::ProgressPath(data, 8)), c.progressKept) << c.name;
        EXPECT_EQ(data.FileExists(stored::JournalPath(data, 8)), c.progressKept) << c.name;
        EXPECT_EQ(engine->Prefs().HasKey(stored::ProgressKey(8)), c.progressKept) << c.name;
        EXPECT_EQ(engine->Prefs().HasKey(stored::FinishedTexKey(8)), c.progressKept) << c.name;
        // The library then opens the picture without asking when nothing is left of it.
        Steps("tap LibraryButton\nwait 0.1\ntap PaintsBoxes8");
        EXPECT_EQ(Dialogs().ActiveDialog() == dialogs::ContinueProgress, c.progressKept) << c.name;
        // Both cases share one fixture, so the app is stopped, the process-wide values are reset
        // and the data folder is emptied, in that order. Otherwise the second case would start
        // with the first one's leftovers.
        StopApp();
        ProcessValues::ResetAll();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
    }
}

}  // namespace tinta::testing
