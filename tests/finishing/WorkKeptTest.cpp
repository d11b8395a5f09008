// Sessions that used to lose a colouring on the way through finishing, "start over", "next picture"
// and a progress image that cannot be written.
#include <gtest/gtest.h>

#include <algorithm>

#include "FinishingFixture.h"
#include "core/PicturePlane.h"

namespace tinta::testing {
namespace {

constexpr int Picture = 3;

class WorkKept : public FinishingTest {
protected:
    void SetUp() override {
        StartApp();
        engine->Prefs().SetString(keys::ShowTutorial, keys::Marker);  // the tutorial has been seen
        ToMainScene();
        InstallSoftwareRenderer(*engine);
    }
    std::vector<Color32> OnPlane() { return Screens().paintControl->Colouring()->GetPixels32(); }
    std::vector<Color32> Stored(const std::string& path) { return StoredPixels(path); }
    int Toasts() const {
        return static_cast<int>(
            std::count_if(host->calls.begin(), host->calls.end(),
                          [](const std::string& call) { return call.starts_with("toast:"); }));
    }
    // Colours a region of the picture and leaves for the library, so it has saved progress.
    void ColourAndLeave(const char* uv) {
        Steps(std::string("tap PaintsBoxes3\nwait 1\ntap-uv ") + uv + "\nwait 0.5\ntap BackButton\nwait 1");
        ToMainScene();
    }
};

TEST_F(WorkKept, StartOverThenFinishAndBackKeepsTheNewColouring) {
    ColourAndLeave("0.3 0.3");
    Steps("tap PaintsBoxes3\nframes 2\ntap StartOverButton\nwait 1\ntap-uv 0.7 0.7\nwait 0.5");
    const std::vector<Color32> coloured = OnPlane();
    Steps("tap ShareButton\nwait 0.5");
    ASSERT_EQ(Screens().ActiveScreen(), screens::Filters);
    Steps("tap BackButton\nwait 1");
    ASSERT_EQ(Screens().ActiveScreen(), screens::Paint);
    EXPECT_TRUE(OnPlane() == coloured) << "the plane shows the colouring that was finished";
    Steps("tap BackButton\nwait 1");
    EXPECT_TRUE(Stored(stored::ProgressPath(engine->Data(), Picture)) == coloured);
}

// My works reopens FinishedForLoading/<N>/Photo<k> for the work Finished/<N>/Photo<k> it shows.
TEST_F(WorkKept, MyWorksReopensTheColouringOfTheWorkItShows) {
    Steps("tap PaintsBoxes3\nwait 1\ntap-uv 0.3 0.3\nwait 0.5\ntap ShareButton\nwait 0.5");
    Steps("tap BackButton\nwait 1\ntap-uv 0.7 0.7\nwait 0.5");
    const std::vector<Color32> finished = OnPlane();
    Steps("tap ShareButton\nwait 0.5\ntap ShareButton\nwait 0.4");
    ASSERT_EQ(Screens().ActiveScreen(), screens::Share);
    DataFolder& data = engine->Data();
    ASSERT_TRUE(data.FileExists(stored::FinishedPath(data, Picture, 0)));
    EXPECT_FALSE(data.FileExists(stored::FinishedPath(data, Picture, 1)));
    EXPECT_TRUE(Stored(stored::FinishedForLoadingPath(data, Picture, 0)) == finished);
    EXPECT_FALSE(data.FileExists(stored::FinishedForLoadingPath(data, Picture, 1)));
}

TEST_F(WorkKept, BackKeyAfterNextPictureWithProgressGoesToTheLibrary) {
    ColourAndLeave("0.3 0.3");
    engine->Prefs().SetString(stored::ProgressKey(Picture + 1), keys::Marker);
    Steps("tap PaintsBoxes3\nframes 2\ntap ContinueProgressButton\nwait 1\ntap ShareButton\nwait 0.5");
    Steps("tap ShareButton\nwait 0.4\ntap NextButton\nframes 3");
    ASSERT_EQ(Dialogs().ActiveDialog(), dialogs::ContinueProgress);
    Steps("tap ContinueProgressButton\nwait 1");
    ASSERT_EQ(Screens().ActiveScreen(), screens::Paint);
    EXPECT_EQ(ScreensControl::textureNum, Picture + 1);
    Steps("key back\nwait 1");
    ToMainScene();
    EXPECT_EQ(Screens().ActiveScreen(), screens::Library) << "where the back button goes";
    EXPECT_EQ(ScreensControl::textureNum, Picture + 1);
}

// "Next picture" follows the library's rows: the pictures, then My pictures (31 was deleted), then
// the first picture again.
TEST_F(WorkKept, NextPictureGoesOnThroughMyPicturesAndThenBackToTheFirst) {
    const Color32 looks[] = {{250, 250, 250, 255}, {235, 235, 235, 255}};
    WriteFile(stored::MyPicturePath(engine->Data(), 30), SolidPng(looks[0]));
    WriteFile(stored::MyPicturePath(engine->Data(), 32), SolidPng(looks[1]));
    ReloadMainScene();
    const auto finishAndGoOn = [&] {
        Steps("tap ShareButton\nwait 0.5\ntap ShareButton\nwait 0.4\ntap NextButton\nframes 3");
        ASSERT_EQ(Screens().ActiveScreen(), screens::Paint);
        Steps("wait 1");
    };
    Steps("wheel 270 480 -80\nwait 4\nwheel 270 480 4\nwait 6\ntap PaintsBoxes29\nwait 1");
    finishAndGoOn();
    EXPECT_EQ(ScreensControl::textureNum, 30);
    EXPECT_EQ(OnPlane()[0], looks[0]);
    finishAndGoOn();
    EXPECT_EQ(ScreensControl::textureNum, 32);
    EXPECT_EQ(OnPlane()[0], looks[1]);
    finishAndGoOn();
    EXPECT_EQ(ScreensControl::textureNum, 0);
}

// Progress/Photo3.png cannot be written (a folder is in its place): no key claims it, the user is told
// once, in the user's language, and each later save tries again.
TEST_F(WorkKept, FailedProgressWriteStoresNoKeyAndIsToldOnce) {
    engine->Prefs().SetString(keys::Jezik, "Nemacki");
    DataFolder& data = engine->Data();
    ASSERT_TRUE(data.CreateFolder(stored::ProgressPath(data, Picture)));
    Steps(
        "tap PaintsBoxes3\nwait 1\ntap-uv 0.3 0.3\nwait 0.5\nbackground\nforeground\nbackground\nforeground");
    EXPECT_FALSE(engine->Prefs().HasKey(stored::ProgressKey(Picture)));
    EXPECT_FALSE(engine->Prefs().HasKey(stored::FinishedTexKey(Picture)));
    EXPECT_EQ(Toasts(), 1);
    EXPECT_NE(
        std::find(host->calls.begin(), host->calls.end(),
                  "toast:Dein Bild konnte nicht gespeichert werden: Vielleicht ist der Datenträger voll."),
        host->calls.end());

    data.DeleteFolder(stored::ProgressPath(data, Picture));
    Steps("background\nforeground");
    EXPECT_TRUE(engine->Prefs().HasKey(stored::ProgressKey(Picture)));
    EXPECT_TRUE(Stored(stored::ProgressPath(data, Picture)) == OnPlane());
    EXPECT_EQ(Toasts(), 1);
}

}  // namespace
}  // namespace tinta::testing
