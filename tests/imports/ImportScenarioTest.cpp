// Own pictures as a user meets them: a file dropped on the window (the import step) or named with
// --import opens in the preview, "Colour it" opens it on the paint screen, it stays in My pictures
// across starts and goes, with everything kept for it, when deleted; a bad file only gets a toast.
#include <algorithm>
#include <fstream>

#include "core/MyPictures.h"
#include "core/ProcessValues.h"
#include "core/text/xmlParser.h"
#include "gallery/GalleryFixture.h"
#include "gallery/GalleryNames.h"
#include "gallery/MyPictureDeleteDialog.h"
#include "imports/ImportFiles.h"
#include "imports/ImportPreviewDialog.h"
#include "imports/PathPromptDialog.h"
#include "platform/io/DataFolder.h"
#include "platform/scene/ScrollView.h"
#include "platform/text/TextMesh.h"

namespace tinta::testing {

namespace {

// Adds a folder for the user's files to the gallery fixture. Being separate from the data folder,
// it lets the tests check that nothing is stored there before a picture is kept.
class ImportTest : public GalleryTest {
protected:
    // A file beside the data folder, as a user's file lies outside it.
    std::string UserFile(const std::string& name, const std::vector<uint8_t>& bytes) {
        const std::filesystem::path path = filesFolder / name;
        std::filesystem::create_directories(filesFolder);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }
    ~ImportTest() override {
        // The overload with an error code does not throw, as an exception leaving a destructor
        // would end the whole test run.
        std::error_code ec;
        std::filesystem::remove_all(filesFolder, ec);
    }

    ImportPreviewDialog& Preview() const {
        return Component<ImportPreviewDialog>(ImportPreviewDialog::ObjectName);
    }
    bool Exists(const std::string& path) const { return engine->Data().FileExists(path); }
    bool Toasted(const std::string& text) const {
        // Searches all calls the host has recorded so far, so a toast from an earlier step counts
        // too.
        return std::find(host->calls.begin(), host->calls.end(), "toast:" + text) != host->calls.end();
    }
    // The library scrolled to its end, where My pictures are.
    void ToMyPictures() { Steps("wheel 270 480 -80\nwait 0.5"); }
    // Keeps the previewed file and opens it; the number it took.
    int ColourIt() {
        // Needs the preview to be open. The wait gives the paint screen time to come up before the
        // number is read.
        Steps("tap YesButtonImport\nwait 1");
        return ScreensControl::textureNum;
    }

    std::filesystem::path filesFolder = FreshFolder();
};

}  // namespace

TEST_F(ImportTest, ADroppedDrawingIsPreviewedThenOpensOnThePaintScreenAsPictureThirty) {
    OpenApp();
    Steps("import " + UserFile("drawing.png", DrawingPng()) + "\nwait 0.2");
    ASSERT_TRUE(Preview().Shown());
    EXPECT_EQ(Preview().Settings().source, LineArtSource::Drawing);
    EXPECT_EQ(Screens().ActiveScreen(), screens::Library);
    // The preview alone stores nothing: the folder for own pictures must not exist until the user
    // confirms.
    EXPECT_FALSE(engine->Data().FolderExists(stored::MyPicturesFolder(engine->Data())));

    EXPECT_EQ(ColourIt(), mypictures::FirstNumber);
    EXPECT_FALSE(Preview().Shown());
    EXPECT_EQ(Screens().ActiveScreen(), screens::Paint);
    EXPECT_TRUE(Exists(stored::MyPicturePath(engine->Data(), 30)));
    // Prepared like a library picture: its line art is kept under the same name.
    EXPECT_TRUE(Exists(stored::OriginalPath(engine->Data(), 30)));
    EXPECT_TRUE(engine->Prefs().HasKey(stored::SavedOriginalKey(30)));

    // A second picture takes the next number.
    Steps("key back\nwait 1");
    // Stopping the app and resetting the process-wide values stands for a new start. The data
    // folder stays, so picture 30 is still kept and the next one has to become 31.
    StopApp();
    ProcessValues::ResetAll();
    // Set before OpenApp because it plays the part of the command line, which is read at the
    // start.
    importFile = UserFile("drawing.jpg", DrawingJpeg());
    OpenApp();
    Steps("frames 2");
    ASSERT_TRUE(Preview().Shown()) << "--import opens the preview once the library is up";
    EXPECT_EQ(ColourIt(), 31);
}

TEST_F(ImportTest, ThePreviewHoldsTheLibraryStillUnderItUntilItCloses) {
    OpenApp();
    Steps("import " + UserFile("drawing.png", DrawingPng()) + "\nwait 0.2");
    ASSERT_TRUE(Preview().Shown());
    // Tries both the wheel and a drag of 400 pixels. The long waits would let a delayed or
    // coasting scroll show itself before the offset is compared with 0.
    Steps("wheel 270 480 -3\nwait 4\ndrag 270 300 270 700 0.4\nwait 3");
    EXPECT_EQ(Library().rectScroll->ScrollOffset(), 0);
    // The same wheel turn at the same point now scrolls by 3, which proves that the 0 above was
    // the preview's doing and not a badly aimed wheel.
    Steps(std::string("tap ") + ImportPreviewDialog::NoButtonName + "\nwait 0.2\nwheel 270 480 -3\nwait 4");
    EXPECT_NEAR(Library().rectScroll->ScrollOffset(), 3, 0.1f);
}

TEST_F(ImportTest, AnImportedPictureKeepsItsColouringAndWorksAcrossStarts) {
    const std::string svg = DrawingSvg();
    OpenApp();
    Steps("import " + UserFile("drawing.svg", {svg.begin(), svg.end()}) + "\nwait 0.2");
    ASSERT_TRUE(Preview().Shown());
    ASSERT_EQ(ColourIt(), 30);
    // The tap colours a spot, and going to the background gives the app its occasion to save. The
    // assert below makes sure of the progress file, as the rest of the test builds on it.
    Steps("tap-uv 0.3 0.5\nwait 1\nbackground\nforeground");
    ASSERT_TRUE(Exists(stored::ProgressPath(engine->Data(), 30)));
    SaveWork(30, 0);
    StopApp();
    ProcessValues::ResetAll();

    OpenApp();
    ToMyPictures();
    EXPECT_TRUE(Active("PaintsBoxes30").ActiveInHierarchy());
    EXPECT_TRUE(Active(gallerynames::MyPicturesTitle).ActiveInHierarchy());
    Steps("tap PaintsBoxes30");
    EXPECT_EQ(Dialogs().ActiveDialog(), dialogs::ContinueProgress)
        << "its progress is offered as a library picture's";
    // The back key closes the question first, so that the tap reaches the button beneath it.
    Steps("key back\ntap MyWorksButton\nwait 0.5");
    EXPECT_TRUE(Active("PaintsBoxes-30/0").ActiveInHierarchy()) << "its work is in My works";
}

TEST_F(ImportTest, DeletingAsksFirstThenRemovesThePictureWithEverythingKeptForIt) {
    OpenApp();
    Steps("import " + UserFile("drawing.png", DrawingPng()) + "\nwait 0.2");
    ASSERT_EQ(ColourIt(), 30);
    Steps("tap-uv 0.3 0.5\nwait 1\nbackground\nforeground");
    SaveWork(30, 0);
    // After a new start the library is built from what is on disk, so the deletion is tested on a
    // stored picture and not on one still in memory from its import.
    StopApp();
    ProcessValues::ResetAll();
    OpenApp();
    ToMyPictures();
    DataFolder& data = engine->Data();

    // The first round answers No and must leave the picture's file in place; only the second
    // round, with Yes, deletes.
    Steps("tap DeleteMyPicture30");
    EXPECT_TRUE(Object(MyPictureDeleteDialog::ObjectName).ActiveSelf());
    Steps("tap NoButtonDeleteMyPicture");
    EXPECT_FALSE(Object(MyPictureDeleteDialog::ObjectName).ActiveSelf());
    EXPECT_TRUE(Exists(stored::MyPicturePath(data, 30)));

    Steps("tap DeleteMyPicture30\ntap YesButtonDeleteMyPicture\nwait 0.2");
    // Covers the picture itself, its progress, line art and journal, and the work with its copy
    // for loading. A file left behind could turn up again with a later picture of the same number.
    for (const std::string& path :
         {stored::MyPicturePath(data, 30), stored::ProgressPath(data, 30), stored::OriginalPath(data, 30),
          stored::JournalPath(data, 30), stored::FinishedPath(data, 30, 0),
          stored::FinishedForLoadingPath(data, 30, 0)})
        EXPECT_FALSE(Exists(path)) << path;
    // The keys are kept apart from the files, so they need a check of their own.
    for (const std::string& key :
         {stored::ProgressKey(30), stored::SavedOriginalKey(30), stored::FinishedTexKey(30)})
        EXPECT_FALSE(engine->Prefs().HasKey(key)) << key;
    EXPECT_EQ(engine->Scenes().Find("PaintsBoxes30"), nullptr);
    // The card for adding pictures stays, even though the only own picture is gone.
    EXPECT_TRUE(Active(gallerynames::AddPictureBox).ActiveInHierarchy());
    Steps("tap MyWorksButton\nwait 0.5");
    EXPECT_EQ(engine->Scenes().Find("PaintsBoxes-30/0"), nullptr);
}

TEST_F(ImportTest, ABadFileGetsItsToastAndChangesNothing) {
    // The files are written while this table is built, before the app opens. The last case only
    // names a path and never creates the file.
    const struct {
        const char* what;
        std::string path;
        const char* toast;
    } cases[] = {
        {"a text file named .png", UserFile("notes.png", {'h', 'e', 'l', 'l', 'o', '\n'}),
         "This file is not a PNG, JPEG or SVG picture"},
        {"a truncated PNG",
         UserFile("cut.png",
                  [] {
                      auto png = DrawingPng();
                      // The front half keeps the PNG's beginning, so the user hears that the
                      // picture is damaged and not that it is of the wrong kind.
                      png.resize(png.size() / 2);
                      return png;
                  }()),
         "This picture is damaged and cannot be opened"},
        {"a PNG of huge size", UserFile("huge.png", DrawingPng(5000, 4)),
         "This picture is too big: at most 4096 × 4096 pixels"},
        {"a path to nothing", (filesFolder / "gone.png").string(), "This file cannot be read"},
    };
    OpenApp();
    for (const auto& c : cases) {
        Steps("import " + c.path + "\nwait 0.2");
        // The four texts all differ, so a toast left over from an earlier case cannot satisfy a
        // later one.
        EXPECT_TRUE(Toasted(c.toast)) << c.what;
        EXPECT_FALSE(Preview().Shown()) << c.what;
        EXPECT_EQ(Screens().ActiveScreen(), screens::Library) << c.what;
    }
    EXPECT_FALSE(engine->Data().FolderExists(stored::MyPicturesFolder(engine->Data())));
}

TEST_F(ImportTest, ADropOnThePaintScreenLeavesThePictureInHand) {
    OpenApp();
    Steps("tap PaintsBoxes4\nwait 1");
    ASSERT_EQ(Screens().ActiveScreen(), screens::Paint);
    Steps("import " + UserFile("drawing.png", DrawingPng()) + "\nwait 0.2");
    EXPECT_TRUE(Toasted("Go back to the library to add a picture"));
    EXPECT_FALSE(Preview().Shown());
    EXPECT_EQ(Screens().ActiveScreen(), screens::Paint);
    // Own pictures start at 30, so a 4 here shows that the drop did not replace the open picture.
    EXPECT_EQ(ScreensControl::textureNum, 4);
}

TEST_F(ImportTest, ThePreviewsSliderAndSourceChangeTheLineArtAndCancelKeepsNothing) {
    OpenApp();
    Steps("import " + UserFile("drawing.png", DrawingPng()) + "\nwait 0.2");
    ASSERT_TRUE(Preview().Shown());
    EXPECT_EQ(Preview().ThicknessStep(), 1);
    const Vec2 track = ScreenPointOf(Object(ImportPreviewDialog::SliderName));
    // Steps run from 0 to ThicknessSteps - 1. From the track's point, a drag of 200 pixels to the
    // right must reach the last step, and a plain tap 200 pixels to the left must jump to 0, so
    // both ways of setting the slider are covered.
    Steps("drag " + At(track) + " " + At({track.x + 200, track.y}) + " 0.3\nwait 0.1");
    EXPECT_EQ(Preview().ThicknessStep(), ImportPreviewDialog::ThicknessSteps - 1);
    Steps("tap-at " + At({track.x - 200, track.y}));
    EXPECT_EQ(Preview().ThicknessStep(), 0);
    Steps("tap ImportPhotoButton");
    EXPECT_EQ(Preview().Settings().source, LineArtSource::Photo);
    Steps("tap NoButtonImport\nwait 0.2");
    EXPECT_FALSE(Preview().Shown());
    EXPECT_EQ(Screens().ActiveScreen(), screens::Library);
    EXPECT_FALSE(engine->Data().FolderExists(stored::MyPicturesFolder(engine->Data())));
}

TEST_F(ImportTest, ThePlusCardWithoutAFileChooserTakesATypedPath) {
    // The space in the name matters: the path is typed in quotes below and must still open as one
    // file.
    const std::string path = UserFile("my drawing.png", DrawingPng());
    OpenApp();
    ToMyPictures();
    Steps("tap " + std::string(gallerynames::AddPictureBox));
    auto& prompt = Component<PathPromptDialog>(PathPromptDialog::ObjectName);
    ASSERT_TRUE(prompt.Object().ActiveSelf()) << "the headless host has no file chooser";
    // Types the opening quote, the path, an x and a closing quote. The two backspaces take away
    // that quote and the x, which leaves the opening quote and the path; the next step types the
    // closing quote again and confirms.
    Steps("type '" + path + "x'\nkey backspace\nkey backspace");
    EXPECT_EQ(prompt.Typed(), "'" + path);
    Steps("type '\nkey return\nwait 0.2");
    EXPECT_FALSE(prompt.Object().ActiveSelf());
    EXPECT_TRUE(Preview().Shown()) << "the quoted path with a space opens";
}

TEST_F(ImportTest, ThePlusCardOpensTheDesktopsChooserAndItsFileIsPreviewed) {
    OpenApp();
    // Giving the host an answer makes it offer a chooser. Without one, as in the test above, the
    // card falls back to the typed path.
    host->chooserAnswer = "";
    ToMyPictures();
    Steps("tap " + std::string(gallerynames::AddPictureBox) + "\nframes 2");
    // The chooser must be the last thing the host was asked for, so a toast after the cancel would
    // fail here.
    EXPECT_EQ(host->calls.back(), "chooser:Add a picture");
    EXPECT_FALSE(Preview().Shown()) << "a cancelled chooser changes nothing";
    EXPECT_FALSE(Object(PathPromptDialog::ObjectName).ActiveSelf());

    host->chooserAnswer = UserFile("drawing.png", DrawingPng());
    Steps("tap " + std::string(gallerynames::AddPictureBox) + "\nframes 2");
    EXPECT_TRUE(Preview().Shown());
}

TEST(PathPrompt, ATypedOrPastedPathNamesItsFile) {
    // Building a string from a null pointer is undefined, so an unset HOME is turned into an empty
    // string first.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const struct {
        const char* typed;
        std::string path;
    } cases[] = {
        {"/tmp/a.png", "/tmp/a.png"},
        {"  /tmp/a.png \n", "/tmp/a.png"},
        {"'/tmp/my picture.png'", "/tmp/my picture.png"},
        {"\"/tmp/my picture.png\"", "/tmp/my picture.png"},
        {"file:///tmp/my%20picture%C3%A9.png", "/tmp/my picture\xC3\xA9.png"},
        {"~/Pictures/a.svg", home + "/Pictures/a.svg"},
        {"   ", ""},
    };
    // The function needs no running app. It trims blanks, takes off a pair of quotes, replaces ~
    // with the home folder and decodes file URLs: %20 becomes a space and %C3%A9 the two UTF-8
    // bytes of é. Blanks alone give an empty path.
    for (const auto& c : cases) EXPECT_EQ(PathPromptDialog::FilePath(c.typed), c.path) << c.typed;
}

}  // namespace tinta::testing

namespace tinta::testing {

TEST_F(ImportTest, TheRowsTextsFollowTheLanguageInItsOwnFace) {
    OpenApp();
    // Looks the title up on each call, because the restart below builds the scene anew and a kept
    // reference would point into the old one.
    const auto title = [this]() -> TextMesh& { return Component<TextMesh>(gallerynames::MyPicturesTitle); };
    ASSERT_EQ(title().text, "My pictures");
    engine->Prefs().SetString(keys::Jezik, "Tajlandski");
    // The stored key holds the choice and this call applies it to the texts already shown. The
    // font has to change with the text, as Thai has a face of its own.
    Component<xmlParser>("xmlParser").PromeniJezik();
    EXPECT_EQ(title().text, "ภาพของฉัน");
    EXPECT_EQ(title().font, FontFace::Thai);
    // Started in Thai, the row is in Thai from the first frame on.
    StopApp();
    // The reset clears values held by the process but not the stored language, so the new start
    // has to find Thai in the preferences by itself.
    ProcessValues::ResetAll();
    OpenApp();
    EXPECT_EQ(title().text, "ภาพของฉัน");
    EXPECT_EQ(title().font, FontFace::Thai);
}

}  // namespace tinta::testing
