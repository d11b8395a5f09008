#include "paint/PaintFixture.h"

namespace tinta::testing {
namespace {

using PaintOpening = PaintTest;

TEST_F(PaintOpening, FirstOpeningStoresHardenedLineArtAndStepZero) {
    session.smallScreen = true;
    Open();
    EXPECT_TRUE(Prefs().HasKey("SavedOriginal0"));
    ASSERT_TRUE(HasFile("Original/Photo0.png"));
    EXPECT_TRUE(HasFile("Undo/Photo0.png"));
    EXPECT_EQ(logic->korak, 0);
    // On a small screen the light grey pixel (mean 0.8) is hardened, on the plane and in the file.
    EXPECT_EQ(PixelAt(0.75f, 5.0f / 32), (Color32{0, 0, 0, 255}));
    Texture stored(0, 0);
    ASSERT_TRUE(LoadPngFile(Data(), Path("Original/Photo0.png"), stored));
    EXPECT_EQ(stored.Width(), SmallEdge);
    EXPECT_EQ(stored.GetPixels32(), Plane().GetPixels32());
}

TEST_F(PaintOpening, LargeScreensKeepLightGreyAndContinuingDoesNotHardenAgain) {
    Open();
    EXPECT_EQ(PixelAt(0.75f, 10.0f / 64), (Color32{204, 204, 204, 255}));
    logic->CurrentProgressSaveWithoutSticker();
    // Continuing on a small screen reads the stored line art, and the stored file is not rewritten
    // with the small screen's threshold.
    session.smallScreen = true;
    Open();
    EXPECT_EQ(logic->originalColors->Width(), LargeEdge);
    Texture stored(0, 0);
    ASSERT_TRUE(LoadPngFile(Data(), Path("Original/Photo0.png"), stored));
    EXPECT_EQ(stored.GetPixels32()[10 * LargeEdge + 48], (Color32{204, 204, 204, 255}));
}

TEST_F(PaintOpening, ProgressIsShownUnlessTheUserStartsOver) {
    Open();
    TapUv(0.25f, 0.25f);
    logic->CurrentProgressSaveWithoutSticker();
    struct Case {
        bool fromProgressDialog, continueProgress, showsProgress;
    };
    for (const Case c : {Case{false, false, true}, Case{true, true, true}, Case{true, false, false}}) {
        session.fromProgressDialog = c.fromProgressDialog;
        session.continueProgress = c.continueProgress;
        Open();
        EXPECT_EQ(PixelAt(0.25f, 0.25f), c.showsProgress ? Red : White)
            << c.fromProgressDialog << c.continueProgress;
        EXPECT_FALSE(session.fromMyWorks);
    }
}

TEST_F(PaintOpening, DamagedOrMissingFilesFallBackToTheResource) {
    const std::vector<uint8_t> garbage = {0x89, 'P', 'N', 'G', 1, 2, 3};
    struct Case {
        const char* source;
        const char* key;
        const char* file;
        bool writeGarbage;
    };
    const Case cases[] = {{"library", "progres0", "Progress/Photo0.png", true},
                          {"myworks", "finishedTex0", "FinishedForLoading/0/Photo0.png", true},
                          {"myworks", "finishedTex0", "FinishedForLoading/0/Photo0.png", false}};
    for (const Case& c : cases) {
        Open();
        TapUv(0.75f, 0.5f);  // the plane now shows a colouring of picture 0
        Prefs().SetString(c.key, "sss");
        Data().CreateFolder(Path("FinishedForLoading/0"));
        Data().CreateFolder(Path("Progress"));
        if (c.writeGarbage)
            Data().Write(Path(c.file), garbage);
        else
            Data().Delete(Path(c.file));
        Data().DeleteFolder(Path("Journal"));  // it would bring the fill back
        Open(c.source);
        EXPECT_EQ(PixelAt(0.75f, 0.5f), White) << c.file;
        EXPECT_EQ(Plane().Width(), LargeEdge);
    }
}

TEST_F(PaintOpening, StoredLineArtThatIsGoneIsPreparedAgainFromItsOwnPicture) {
    for (const bool damaged : {false, true}) {
        session.textureNum = 1;
        Open();  // picture 1's line art: one line row at y = 16
        Prefs().SetString("SavedOriginal0", "sss");
        if (damaged)
            Data().Write(Path("Original/Photo0.png"), std::vector<uint8_t>{1, 2, 3});
        else
            Data().Delete(Path("Original/Photo0.png"));
        session.textureNum = 0;
        Data().DeleteFolder(Path("Journal"));  // the first round's fill would come back
        Open();
        TapUv(0.25f, 0.25f);
        // Bounded by picture 0's lines: the bottom-left quarter only, not picture 1's lower strip.
        EXPECT_EQ(PixelAt(0.25f, 0.25f), Red);
        EXPECT_EQ(PixelAt(0.25f, 0.75f), White);
        EXPECT_EQ(PixelAt(0.75f, 0.1f), White);
        Texture stored(0, 0);
        EXPECT_TRUE(LoadPngFile(Data(), Path("Original/Photo0.png"), stored)) << damaged;
    }
}

// An update redraws picture 0 (as picture 1's layout: one line row at y = 16) under a colouring made
// on its old lines.
TEST_F(PaintOpening, ARedrawnPictureKeepsItsColouringAndOnlyAFreshStartTakesTheNewDrawing) {
    Open();
    TapUv(0.25f, 0.25f);
    logic->SaveCurrentProgress();
    WriteFile(root / "assets/Images/0.png", EncodePng(LargeEdge, LargeEdge, 4, FixturePicture(1, LargeEdge)));
    session.fromProgressDialog = true;

    session.continueProgress = true;
    Open();
    EXPECT_EQ(PixelAt(0.25f, 0.25f), Red);
    TapUv(0.75f, 0.5f);  // bounded by the old lines: the right half only
    EXPECT_EQ(PixelAt(0.75f, 0.5f), Red);
    EXPECT_EQ(PixelAt(0.25f, 0.75f), White);
    logic->SaveCurrentProgress();
    Open();
    EXPECT_EQ(PixelAt(0.75f, 0.5f), Red);

    session.continueProgress = false;
    Open();
    EXPECT_EQ(PixelAt(0.25f, 0.15f), White);
    EXPECT_EQ(PixelAt(0.75f, 0.5f), White);
    TapUv(0.25f, 0.75f);  // bounded by the new line only: everything above it
    EXPECT_EQ(PixelAt(0.75f, 0.5f), Red);
    EXPECT_EQ(PixelAt(0.25f, 0.1f), White);
    Texture stored(0, 0);
    ASSERT_TRUE(LoadPngFile(Data(), Path("Original/Photo0.png"), stored));
    EXPECT_EQ(stored.GetPixels32()[48 * LargeEdge + 31], White);  // the old line column is gone
    EXPECT_EQ(stored.GetPixels32()[16 * LargeEdge + 10], (Color32{0, 0, 0, 255}));
}

TEST_F(PaintOpening, ImagesOfAnotherSizeAreResampledToTheLineArt) {
    session.smallScreen = true;
    Open();  // line art 32 × 32
    // A 64 × 64 progress (written on a large screen) and a start over on a large screen.
    Data().CreateFolder(Path("Progress"));
    Data().Write(Path("Progress/Photo0.png"),
                 EncodePng(LargeEdge, LargeEdge, 4, FixturePicture(0, LargeEdge)));
    Prefs().SetString("progres0", "sss");
    session.smallScreen = false;
    for (const bool startOver : {false, true}) {
        session.fromProgressDialog = startOver;
        Open();
        // Starting over prepares the lines afresh from this screen's resource, at its size.
        const int edge = startOver ? LargeEdge : SmallEdge;
        EXPECT_EQ(Plane().Width(), edge);
        EXPECT_EQ(Plane().Height(), edge);
        TapUv(0.75f, 0.5f);
        EXPECT_EQ(PixelAt(0.75f, 0.5f), Red);
        EXPECT_EQ(PixelAt(0.25f, 0.25f), White);
        TapUv(0.75f, 0.5f);  // clears again
    }
}

TEST_F(PaintOpening, GoingToTheBackgroundSavesEvenWithNothingPainted) {
    Open();
    Step("background");
    EXPECT_TRUE(HasFile("Progress/Photo0.png"));
    EXPECT_TRUE(Prefs().HasKey("progres0"));
    EXPECT_TRUE(Prefs().HasKey("finishedTex0"));
}

TEST_F(PaintOpening, LeavingSavesProgressAndReturnsToTheLibrary) {
    Open();
    TapUv(0.25f, 0.75f);
    logic->SaveCurrentProgress();
    EXPECT_EQ(screen.toLibrary, 1);
    Texture saved(0, 0);
    ASSERT_TRUE(LoadPngFile(Data(), Path("Progress/Photo0.png"), saved));
    EXPECT_EQ(saved.GetPixels32(), Plane().GetPixels32());
}

TEST_F(PaintOpening, FinishingAddsWorksAndAWorkFromMyWorksOverwritesItsOwn) {
    Open();
    TapUv(0.25f, 0.25f);
    // Work k is the one the filters screen saves next: finishing again without saving there replaces
    // the unsaved work, and a saved one gets the next number.
    for (int i = 0; i < 2; ++i) {
        logic->shareFunction();
        runner->Wait(0.3);
    }
    EXPECT_TRUE(HasFile("FinishedForLoading/0/Photo0.png"));
    EXPECT_FALSE(HasFile("FinishedForLoading/0/Photo1.png"));
    ASSERT_TRUE(Data().Write(Path("Finished/0/Photo0.png"), Plane().EncodeToPNG()));
    logic->shareFunction();
    runner->Wait(0.3);
    EXPECT_TRUE(HasFile("FinishedForLoading/0/Photo1.png"));
    EXPECT_TRUE(Prefs().HasKey("finishedTex0"));
    EXPECT_TRUE(Data().FolderExists(Path("Finished/0")));
    EXPECT_EQ(screen.toShare, 3);

    session.textureCat = 0;
    session.textureNumFromMyWorks = 0;
    Open("myworks");
    EXPECT_TRUE(session.fromMyWorks);
    EXPECT_EQ(PixelAt(0.25f, 0.25f), Red);
    TapUv(0.75f, 0.5f);
    logic->shareFunction();
    runner->Wait(0.3);
    EXPECT_FALSE(HasFile("FinishedForLoading/0/Photo2.png"));
    Texture work(0, 0);
    ASSERT_TRUE(LoadPngFile(Data(), Path("FinishedForLoading/0/Photo0.png"), work));
    EXPECT_EQ(work.GetPixels32(), Plane().GetPixels32());
}

TEST_F(PaintOpening, ResetBringsBackTheLineArtAndAFreshHistory) {
    Open();
    TapUv(0.25f, 0.25f);
    TapUv(0.75f, 0.5f);
    Prefs().SetString("CheckFinish0", "sss");
    logic->rtCamera->orthographicSize = 2;
    logic->resetFunction();
    runner->Wait(0.4);
    logic->History().Finish();
    EXPECT_EQ(logic->korak, 0);
    EXPECT_FLOAT_EQ(logic->Zoom(), 7);
    EXPECT_FALSE(Prefs().HasKey("CheckFinish0"));
    EXPECT_EQ(Data().ListFiles(Path("Undo")).size(), 1u);
    EXPECT_EQ(PixelAt(0.25f, 0.25f), White);
    EXPECT_EQ(PixelAt(0.75f, 0.5f), White);
}

}  // namespace
}  // namespace tinta::testing
