/*
 * Checks what the share screen does on each visit: it picks a finished work, shows it on the
 * plane, copies it under the next share number and offers ways to save it or leave.
 * ShareScreenTest lays finished works on disk and opens the screen directly, so a test writes its
 * work and preferences first and calls ShowShare after them. ShareToPicturesTest adds a temporary
 * pictures folder to that, and ShareScreenFitTest checks the layout alone at two screen sizes. The
 * picture number, the work number and the my-works flag are statics or preferences that the screen
 * reads when it is shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "FinishingFixture.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace tinta::testing {
namespace {

// The number also shows up in results: saved copies are named "picture-7_…" and "next" must lead
// to picture 8.
constexpr int Picture = 7;

class ShareScreenTest : public FinishingTest {
protected:
    void SetUp() override { StartFinishingApp(); }

    // A finished work k of the picture, one colour all over.
    std::vector<uint8_t> PrepareWork(int work, Color32 colour) {
        // The bytes returned are exactly those written, so tests can compare a copy with the work
        // byte for byte instead of decoding it.
        Texture texture(Edge, Edge);
        texture.SetPixels32(std::vector<Color32>(Edge * Edge, colour));
        std::vector<uint8_t> png = texture.EncodeToPNG();
        DataFolder& data = engine->Data();
        data.CreateFolder(stored::FinishedFolder(data, Picture));
        EXPECT_TRUE(data.Write(stored::FinishedPath(data, Picture, work), png));
        return png;
    }
    // Sets the static picture number before the screen is enabled, since the activation reads it,
    // and then runs one frame so that the results can be checked.
    void ShowShare() {
        ScreensControl::textureNum = Picture;
        Screens().EnableScreen(screens::Share);
        runner->Frames(1);
    }
    std::optional<std::vector<uint8_t>> ShareFile(int n) {
        return engine->Data().Read(stored::ImagesForSharingPath(engine->Data(), n));
    }
    // One pixel is enough, because PrepareWork fills a work with a single colour.
    Color32 Shown() { return Share().sharePlaneMat->mainTexture->GetPixels32()[0]; }
};

TEST_F(ShareScreenTest, EachVisitCopiesTheWorkToTheNextShareNumber) {
    const std::vector<uint8_t> work = PrepareWork(0, Red);
    ShowShare();
    // With no index stored, the first visit takes 5001 and stores it; the visit further down then
    // takes 5002.
    EXPECT_EQ(ShareFile(5001), work);
    EXPECT_EQ(Share().sharePath, stored::ImagesForSharingPath(engine->Data(), 5001));
    EXPECT_EQ(engine->Prefs().GetInt(keys::IndexFinalShare, 0), 5001);
    EXPECT_EQ(Shown(), Red);

    Steps("key back\nframes 1");
    EXPECT_EQ(Screens().ActiveScreen(), screens::Filters);
    PrepareWork(1, Blue);
    // Picks work 1 for the second visit. The first visit had no number stored and showed work 0.
    engine->Prefs().SetInt(keys::ImageNumForShare, 1);
    ShowShare();
    EXPECT_TRUE(ShareFile(5002).has_value());
    EXPECT_EQ(Shown(), Blue);
}

TEST_F(ShareScreenTest, ReopenedWorkIsShownNotTheStoredNumber) {
    PrepareWork(0, Red);
    const std::vector<uint8_t> reopened = PrepareWork(2, Blue);
    engine->Prefs().SetInt(keys::ImageNumForShare, 0);
    // With this flag set, work 2 from my works wins over the 0 stored in the preferences just
    // above.
    ScreensControl::fromMyWorks = true;
    ScreensControl::textureNumFromMyWorks = 2;
    ShowShare();
    EXPECT_EQ(Shown(), Blue);
    EXPECT_EQ(ShareFile(5001), reopened);
}

TEST_F(ShareScreenTest, ExistingShareFileStaysAndIsShared) {
    PrepareWork(0, Red);
    DataFolder& data = engine->Data();
    data.CreateFolder(stored::ImagesForSharingFolder(data));
    const std::vector<uint8_t> old{1, 2, 3};
    // 5001 is the number the coming visit takes, so this file is already in the way of the copy.
    // Its three bytes differ from any PNG, so an overwrite would show at once.
    ASSERT_TRUE(data.Write(stored::ImagesForSharingPath(data, 5001), old));
    ShowShare();
    EXPECT_EQ(ShareFile(5001), old);
    EXPECT_EQ(Share().sharePath, stored::ImagesForSharingPath(data, 5001));
}

TEST_F(ShareScreenTest, MissingWorkLeavesNoShareFileAndKeepsThePlane) {
    PrepareWork(0, Red);
    ShowShare();
    Steps("key back\nframes 1");
    engine->Prefs().SetInt(keys::ImageNumForShare, 3);  // no such work
    ShowShare();
    // The first visit used 5001, so this one takes 5002. The number is spent although there is
    // nothing to copy, the path is emptied, and the plane still has the red of the visit before.
    EXPECT_FALSE(ShareFile(5002).has_value());
    EXPECT_EQ(Share().sharePath, "");
    EXPECT_EQ(engine->Prefs().GetInt(keys::IndexFinalShare, 0), 5002) << "every visit takes a number";
    EXPECT_EQ(Shown(), Red);
}

TEST_F(ShareScreenTest, HomeAndNextRestartTheMainScene) {
    struct Case {
        const char* step;
        bool fromMyWorks;
        int screen;   // shown after the restart
        int picture;  // textureNum afterwards
    };
    const Case cases[] = {
        {"tap HomeButton", false, screens::Library, Picture},
        {"tap HomeButton", true, screens::MyWorks, Picture},
        {"tap NextButton", false, screens::Paint, Picture + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        PrepareWork(0, Red);
        // Decides where home leads: the same button goes to the library when this is false and to
        // my works when it is true.
        ScreensControl::fromMyWorks = c.fromMyWorks;
        ShowShare();
        Steps(std::string(c.step) + "\nframes 3");
        EXPECT_EQ(Screens().ActiveScreen(), c.screen);
        EXPECT_EQ(ScreensControl::textureNum, c.picture);
        // The request for the next picture must be used up by the restart, whichever button was
        // tapped; if it stayed set, it would still be pending at a later restart.
        EXPECT_FALSE(ScreensControl::nextImage);
    }
}

TEST_F(ShareScreenTest, ActivationHidesTheCoverOfTheSwitch) {
    PrepareWork(0, Red);
    // ShowShare jumps straight to the share screen, so the cover on the filters screen is switched
    // on by hand, as if a switch between the two were under way.
    GameObject* cover = Screens().screens[screens::Filters]->GetComponent<PhotoFiltersScreen>()->BlackScreen;
    ASSERT_NE(cover, nullptr);
    cover->SetActive(true);
    ShowShare();
    EXPECT_FALSE(cover->ActiveSelf());
}

// "Share" keeps a copy in the user's pictures folder, as on the desktop, and says where.
class ShareToPicturesTest : public ShareScreenTest {
protected:
    void SetUp() override {
        ShareScreenTest::SetUp();
        // The app is already running here, so the folder has to be looked up when a picture is
        // shared, not at the start.
        setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
    }
    void TearDown() override {
        // The environment belongs to the whole process, so the variable must not reach the tests
        // that run after this one.
        unsetenv("XDG_PICTURES_DIR");
        std::error_code ec;
        std::filesystem::remove_all(pictures, ec);
    }
    // Lists the saved copies in name order, because a directory is read in no fixed order. The
    // error code makes a missing folder give an empty list instead of an exception.
    std::vector<std::filesystem::path> Saved() const {
        std::vector<std::filesystem::path> files;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(pictures / "Tinta", ec))
            files.push_back(e.path());
        std::sort(files.begin(), files.end());
        return files;
    }
    // Set when the fixture is constructed, so the folder is there before SetUp puts its path in
    // the environment.
    std::filesystem::path pictures = FreshFolder();
};

TEST_F(ShareToPicturesTest, EveryShareSavesANewCopyAndToastsItsPath) {
    const std::vector<uint8_t> work = PrepareWork(0, Red);
    ShowShare();
    Steps("tap DefaultShareButton\nframes 1\ntap DefaultShareButton\nframes 1");
    const auto files = Saved();
    ASSERT_EQ(files.size(), 2u) << "a second share never overwrites the first";
    for (const auto& file : files) {
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(file.filename().string().rfind("picture-7_20", 0), 0u) << file;
        EXPECT_EQ(file.extension(), ".png");
        std::ifstream in(file, std::ios::binary);
        EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}), work);
    }
    // The prefix "toast:Picture saved to " is 23 characters long, so cutting it off leaves the
    // bare path.
    std::vector<std::filesystem::path> toasted;
    for (const std::string& call : host->calls)
        if (call.rfind("toast:Picture saved to ", 0) == 0) toasted.push_back(call.substr(23));
    ASSERT_EQ(toasted.size(), 2u);
    // Must come before the sort: back() is the latest toast only while the list is in the order of
    // the calls.
    EXPECT_EQ(Share().SavedPicture(), toasted.back());
    std::sort(toasted.begin(), toasted.end());
    EXPECT_EQ(toasted, files) << "each share toasts the path it saved";

    Steps("tap OpenPicturesButton\nframes 1");
    // The button opens the folder that holds the copies, not the last picture.
    EXPECT_EQ(host->calls.back(), "url:file://" + (pictures / "Tinta").string());
}

TEST_F(ShareToPicturesTest, UnwritablePicturesFolderSavesNothingAndSaysNothing) {
    PrepareWork(0, Red);
    std::ofstream(pictures / "Tinta") << "a file where the folder should be";
    ShowShare();
    Steps("tap DefaultShareButton\nframes 1");
    EXPECT_EQ(Share().SavedPicture(), "");
    for (const std::string& call : host->calls) EXPECT_NE(call.rfind("toast:", 0), 0u) << call;
}

TEST_F(ShareScreenTest, CopyForTheOldInstagramHookIsMadeOnce) {
    const std::vector<uint8_t> work = PrepareWork(0, Red);
    ShowShare();
    // The routine is started directly on the screen. Its copy is filed under the picture's number,
    // not under the share number of the visit.
    Share().StartRoutine("ShareSlikeStaroInstagram", Share().ShareSlikeStaroInstagram());
    runner->Frames(1);
    EXPECT_EQ(engine->Data().Read(stored::InstagramCopyPath(engine->Data(), Picture)), work);
}

}  // namespace

// The corner fit at a portrait and a landscape screen: the home button sits a tenth of the layout's
// width in from its right edge and the corners on its edges, also in the centred column of a wide
// screen.
class ShareScreenFitTest : public FinishingTest,
                           public ::testing::WithParamInterface<std::array<float, 4>> {};

TEST_P(ShareScreenFitTest, CornersAndHomeButtonFollowTheScreen) {
    const auto [width, height, homeX, leftCornerX] = GetParam();
    StartFinishingApp(static_cast<int>(width), static_cast<int>(height));
    // No work is prepared here, so the layout must come out right without a picture to show.
    ScreensControl::textureNum = Picture;
    Screens().EnableScreen(screens::Share);
    runner->Frames(1);
    EXPECT_NEAR(Share().homeButton->WorldPosition().x, homeX, 1e-3f);
    EXPECT_NEAR(Share().coska_goreLevo->WorldPosition().x, leftCornerX, 1e-3f);
    EXPECT_NEAR(Share().coska_doleDesno->WorldPosition().x, homeX + Share().pomeraj, 1e-3f);
}

// Both sizes expect the same positions because a wide screen shows the same 9:16 column. The
// layout is 10 units high and 5.625 wide around x 100, so its edges are 97.1875 and 102.8125; a
// tenth of the width is 0.5625, which puts the home button at 102.25.
INSTANTIATE_TEST_SUITE_P(Screens, ShareScreenFitTest,
                         ::testing::Values(std::array<float, 4>{540, 960, 102.25f, 97.1875f},
                                           std::array<float, 4>{1280, 720, 102.25f, 97.1875f}));

}  // namespace tinta::testing
