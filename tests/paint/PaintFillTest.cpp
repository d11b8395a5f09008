/*
 * Taps regions of picture 0 and checks what fills and undos leave behind: plane pixels, the step
 * counter korak, preference keys and the files in the Undo folder. The fixture tests open the
 * picture first, then tap through TapUv, which returns once the step is on disk, so file checks
 * can follow directly. An undo takes time, so tests wait 0.3 seconds on the virtual clock before
 * checking its result.
 */
#include "paint/PaintFixture.h"

namespace tinta::testing {
namespace {

using PaintFill = PaintTest;

TEST_F(PaintFill, TapFillsItsRegionAndASecondTapWithTheSameColourClearsIt) {
    Open();
    logic->fill_color = Red;
    TapUv(0.25f, 0.25f);
    EXPECT_EQ(PixelAt(0.25f, 0.25f), Red);
    EXPECT_EQ(PixelAt(0.1f, 0.01f), Red);  // up to the texture's border
    EXPECT_EQ(PixelAt(0.25f, 0.75f), White);
    EXPECT_EQ(screen.recent, (std::vector<Color32>{Red}));
    EXPECT_EQ(session.sounds, (std::vector<int>{1}));
    EXPECT_EQ(logic->korak, 1);
    EXPECT_TRUE(Prefs().HasKey("KljucDaJeSlikaPocetaDaSeBoji0"));

    // 0.005 away in one channel (both in the same hundredth) still counts as the same colour.
    logic->fill_color = Color32{255, 0, 1, 255};
    ASSERT_TRUE(PaintControlLogic::CheckColors(ToColor(Red), ToColor(logic->fill_color)));
    TapUv(0.25f, 0.25f);
    EXPECT_EQ(PixelAt(0.25f, 0.25f), White);
    // Clearing is a step of its own, so korak goes on to 2 instead of back to 0.
    EXPECT_EQ(logic->korak, 2);
}

TEST(PaintColours, SameColourTestCutsToHundredths) {
    struct Case {
        Color a, b;
        bool same;
    };
    // The first row also differs in alpha, which does not count. 0.519 cuts to 51 hundredths
    // against 50, and one hundredth apart is still the same; 0.56 is six apart. The last row
    // differs in blue alone and downwards, so the sign of the difference must not matter.
    const Case cases[] = {{{0.500f, 0.2f, 0.2f, 1}, {0.505f, 0.2f, 0.2f, 0}, true},
                          {{0.50f, 0.2f, 0.2f, 1}, {0.519f, 0.2f, 0.2f, 1}, true},
                          {{0.50f, 0.2f, 0.2f, 1}, {0.56f, 0.2f, 0.2f, 1}, false},
                          {{0.2f, 0.2f, 0.9f, 1}, {0.2f, 0.2f, 0.1f, 1}, false}};
    for (const Case& c : cases) EXPECT_EQ(PaintControlLogic::CheckColors(c.a, c.b), c.same) << c.b.r;
}

TEST_F(PaintFill, CompletionIsRecordedOnceAndZoomsOut) {
    Open();
    TapUv(0.25f, 0.25f);
    TapUv(0.25f, 0.75f);
    EXPECT_FALSE(Prefs().HasKey("CheckFinish0"));
    logic->rtCamera->orthographicSize = 3;
    logic->plane->SetLocalPosition({-1, 1, 0});  // the region stays in view
    TapUv(0.75f, 0.5f);                          // the last white region
    EXPECT_TRUE(Prefs().HasKey("CheckFinish0"));
    // Finishing removes the key that the first fill had set.
    EXPECT_FALSE(Prefs().HasKey("KljucDaJeSlikaPocetaDaSeBoji0"));
    EXPECT_FLOAT_EQ(logic->Zoom(), 7);
    EXPECT_EQ(logic->plane->LocalPosition(), (Vec3{0, 0, 0}));

    // A further colouring fill marks the picture as being coloured again, without zooming out.
    logic->fill_color = Blue;
    logic->rtCamera->orthographicSize = 3;
    TapUv(0.75f, 0.5f);
    EXPECT_TRUE(Prefs().HasKey("CheckFinish0"));
    EXPECT_TRUE(Prefs().HasKey("KljucDaJeSlikaPocetaDaSeBoji0"));
    EXPECT_FLOAT_EQ(logic->Zoom(), 3);
}

TEST_F(PaintFill, PureWhiteFillsStayWhiteForTheCheck) {
    Open();
    logic->fill_color = Color32{251, 251, 251, 255};  // not the same colour as white
    for (const auto& [u, v] : {std::pair{0.25f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.5f}}) TapUv(u, v);
    // All three regions hold the 251 grey, yet the picture is not finished: the check takes this
    // near-white as unpainted.
    EXPECT_FALSE(Prefs().HasKey("CheckFinish0"));
}

TEST_F(PaintFill, UndoRingKeepsTenSteps) {
    Open();
    const std::pair<float, float> regions[] = {{0.25f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.5f}};
    for (int i = 0; i < 12; ++i) {
        // A region comes round again after three taps, with red 60 higher, so each tap colours and
        // none clears. The largest value is 20 * 11 = 220, which fits the byte.
        logic->fill_color = Color32{uint8_t(20 * i), 100, 50, 255};
        TapUv(regions[i % 3].first, regions[i % 3].second);
    }
    EXPECT_EQ(logic->korak, 12);
    std::vector<std::string> expected;
    // Step 0 from the opening and 12 fills make 13 steps; the ten newest, 3 to 12, remain. Sorting
    // as text puts Photo10 before Photo3, the order in which the listing is compared.
    for (int s = 3; s <= 12; ++s) expected.push_back(Path("Undo/Photo" + std::to_string(s) + ".png"));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Data().ListFiles(Path("Undo")), expected);

    Texture step3(0, 0);
    ASSERT_TRUE(LoadPngFile(Data(), Path("Undo/Photo3.png"), step3));
    for (int i = 0; i < 9; ++i) {
        logic->UndoFunction();
        runner->Wait(0.3);
    }
    EXPECT_EQ(logic->korak, 3);
    EXPECT_EQ(Plane().GetPixels32(), step3.GetPixels32());
    // Step 2 has left the ring, so a tenth undo changes neither the counter nor the picture.
    logic->UndoFunction();
    runner->Wait(0.3);
    EXPECT_EQ(logic->korak, 3);
    EXPECT_EQ(Plane().GetPixels32(), step3.GetPixels32());
}

TEST_F(PaintFill, UndoBackToTheOpeningThenNothingAndNewFillsReuseSteps) {
    screen.stepsDone = {1, 2, 3, 4, 5};  // the tutorial waits for its undo step
    Open();
    const std::vector<Color32> opening = Plane().GetPixels32();
    for (const auto& [u, v] : {std::pair{0.25f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.5f}}) TapUv(u, v);
    // Two presses in quick succession undo one step.
    logic->UndoFunction();
    logic->UndoFunction();
    runner->Wait(0.3);
    EXPECT_EQ(logic->korak, 2);
    logic->UndoFunction();
    runner->Wait(0.3);
    TapUv(0.75f, 0.5f);  // stores step 2 again
    EXPECT_EQ(logic->korak, 2);
    EXPECT_TRUE(HasFile("Undo/Photo2.png"));
    EXPECT_FALSE(HasFile("Undo/Photo3.png"));
    for (int i = 0; i < 2; ++i) {
        logic->UndoFunction();
        runner->Wait(0.3);
    }
    EXPECT_EQ(Plane().GetPixels32(), opening);
    EXPECT_TRUE(screen.started.empty());
    // The undos so far restored a step and started no routine; the press with nothing left to undo
    // does.
    logic->UndoFunction();
    runner->Wait(0.3);
    EXPECT_EQ(logic->korak, 0);
    EXPECT_EQ(screen.started, (std::vector<std::string>{"TutorialSixthAnim"}));
}

TEST_F(PaintFill, NoFillWhileAnUndoRuns) {
    Open();
    TapUv(0.25f, 0.25f);
    logic->UndoFunction();
    TapUv(0.75f, 0.5f);
    // Leaves time for the undo to end, so a tap that was merely postponed would show up as well.
    runner->Wait(0.3);
    EXPECT_EQ(PixelAt(0.75f, 0.5f), White);
    EXPECT_EQ(logic->korak, 0);
}

}  // namespace
}  // namespace tinta::testing
