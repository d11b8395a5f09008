/*
 * Tests the paint screen while a picture file is still on its way. Each test names Images/0.png in
 * the delivery's held list, sets up the plane, and looks at pixels, label and canClick before and
 * after emptying the list. Time has to run through Wait after that before the arrival is checked.
 */
#include <algorithm>
#include <memory>

#include "HeldDelivery.h"
#include "paint/PaintFixture.h"
#include "platform/text/TextMesh.h"

namespace tinta::testing {
namespace {

constexpr Color32 Black{0, 0, 0, 255};

class PaintArrival : public PaintTest {
protected:
    // delivery is declared below but already built here, since members are initialised before the
    // constructor's body runs.
    PaintArrival() { engine->SetAssetDelivery(delivery); }
    const GameObject* LoadingLabel() const {
        for (int i = 0; i < logic->plane->ChildCount(); ++i)
            if (const GameObject* child = logic->plane->GetChild(i); child->Name() == "LoadingPicture")
                return child;
        return nullptr;
    }
    // A missing label and an inactive one both count as not shown.
    bool LoadingShown() const { return LoadingLabel() && LoadingLabel()->ActiveSelf(); }

    std::shared_ptr<HeldDelivery> delivery = std::make_shared<HeldDelivery>();
};

TEST_F(PaintArrival, APictureOnItsWayWaitsOnPaperTakesNoTapsAndOpensWhenItComes) {
    delivery->held = {"Images/0.png"};
    logic->SetUpPaintPlane("library");
    runner->Wait(1.0);
    EXPECT_FALSE(logic->canClick);
    EXPECT_EQ(PixelAt(0.5f, 0.75f), White) << "paper, not the drawing's line column";
    ASSERT_TRUE(LoadingShown());
    EXPECT_EQ(LoadingLabel()->GetComponent<TextMesh>()->text, "Loading picture…");
    EXPECT_NE(std::find(delivery->hurried.begin(), delivery->hurried.end(), "Images/0.png"),
              delivery->hurried.end());
    TapUv(0.25f, 0.25f);
    EXPECT_EQ(PixelAt(0.25f, 0.25f), White);
    EXPECT_FALSE(HasFile("Undo/Photo0.png")) << "the first undo step must be the drawing";

    delivery->held.clear();
    runner->Wait(0.6);
    logic->History().Finish();
    EXPECT_TRUE(logic->canClick);
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(PixelAt(0.5f, 0.75f), Black);
    EXPECT_TRUE(Prefs().HasKey("SavedOriginal0"));
    // The same tap that did nothing during the wait now fills, so it was the wait that blocked it
    // and not the spot.
    TapUv(0.25f, 0.25f);
    EXPECT_EQ(PixelAt(0.25f, 0.25f), Red);
    EXPECT_EQ(PixelAt(0.75f, 0.25f), White) << "the line column bounds the fill";
}

// Another picture opened meanwhile: the first one's arrival must not reach the plane.
TEST_F(PaintArrival, OpeningAnotherPictureWhileOneWaitsForgetsTheWait) {
    delivery->held = {"Images/0.png"};
    logic->SetUpPaintPlane("library");
    runner->Wait(0.5);
    session.textureNum = 1;
    Open();
    EXPECT_FALSE(LoadingShown());
    // Picture 0 is let go only now, with picture 1 on the plane; its line column would turn (0.5,
    // 0.75) black.
    delivery->held.clear();
    runner->Wait(0.5);
    EXPECT_EQ(PixelAt(0.5f, 0.75f), White) << "picture 1 has no line column";
    EXPECT_EQ(PixelAt(0.5f, 0.25f), Black) << "its line row";
}

// A colouring to continue shows at once; a drawing on its way only holds back the line art, which is
// prepared from it when the stored one is gone.
TEST_F(PaintArrival, AColouringShowsAtOnceAndItsLinesComeWithTheDrawing) {
    Open();
    TapUv(0.25f, 0.25f);
    logic->CurrentProgressSaveWithoutSticker();
    // With the stored line art gone, it has to be made again from the held drawing.
    Prefs().DeleteKey("SavedOriginal0");
    delivery->held = {"Images/0.png"};
    logic->SetUpPaintPlane("library");
    runner->Wait(1.0);
    EXPECT_EQ(PixelAt(0.25f, 0.25f), Red);
    EXPECT_FALSE(logic->canClick);
    delivery->held.clear();
    runner->Wait(0.6);
    logic->History().Finish();
    EXPECT_TRUE(logic->canClick);
    EXPECT_TRUE(Prefs().HasKey("SavedOriginal0"));
    // The late drawing must not replace the colouring already on the plane.
    EXPECT_EQ(PixelAt(0.25f, 0.25f), Red);
}

}  // namespace
}  // namespace tinta::testing
