// Finishing a picture is celebrated: the last fill brings the badge, the confetti and the fanfare,
// and the celebration's button goes on to the filters screen; closing it leaves the picture in hand.
#include "PaintScreenFixture.h"
#include "paintscreen/CelebrationDialog.h"
#include "paintscreen/Confetti.h"

namespace tinta::testing {
namespace {

class Celebration : public PaintScreenTest {
protected:
    // Colours the picture's region at the centre, then every other white pixel by hand, so that a
    // second fill of that region with another pen is the fill that completes the picture.
    void ColourAllButTheLastFill() {
        Steps("tap Pen3\ntap-uv 0.5 0.5\nwait 0.5");
        const std::span<uint8_t> bytes = Engine().hitTex->Bytes();
        for (size_t i = 0; i + 3 < bytes.size(); i += 4)
            if (bytes[i] + bytes[i + 1] + bytes[i + 2] >= 753) bytes[i] = bytes[i + 1] = 200;
        Steps("tap Pen5");
        ASSERT_FALSE(Prefs().HasKey("CheckFinish0"));
    }
    bool Celebrating() const { return screens->dialogCon->ActiveDialog() == dialogs::Celebration; }
};

TEST_F(Celebration, TheCompletingFillIsCelebratedAndItsButtonOpensTheFilters) {
    stored["MusicON"] = std::string("sss");
    OpenPaintScreen();
    ColourAllButTheLastFill();
    audio->ClearEvents();
    Steps("tap-uv 0.5 0.5\nwait 0.3");
    EXPECT_TRUE(Prefs().HasKey("CheckFinish0"));
    EXPECT_FALSE(Celebrating()) << "the whole picture shows first";
    Steps("wait 0.5");
    ASSERT_TRUE(Celebrating());
    EXPECT_TRUE(PlayedClip(*audio, "Sounds/celebration.wav"));
    EXPECT_TRUE(Component<Confetti>("Confetti").Flying());
    EXPECT_EQ(Component<CelebrationDialog>("CelebrationDialog").title->text, "Well done!");

    // The picture and the buttons under the celebration take no taps.
    const int steps = Engine().korak;
    Steps("tap-at 20 500\ntap SettingsButton\nwait 0.3");
    EXPECT_EQ(Engine().korak, steps);
    ASSERT_TRUE(Celebrating()) << "a tap beside the card leaves it";

    Steps(std::string("tap ") + CelebrationDialog::FiltersButtonName + "\nwait 2");
    EXPECT_EQ(screens->dialogCon->ActiveDialog(), -1);
    EXPECT_EQ(screens->ActiveScreen(), screens::Filters);
}

TEST_F(Celebration, ClosingKeepsThePictureAndAFurtherFillIsNotCelebratedAgain) {
    OpenPaintScreen();
    ColourAllButTheLastFill();
    Steps("tap-uv 0.5 0.5\nwait 1");
    ASSERT_TRUE(Celebrating());
    for (const char* way :
         {CelebrationDialog::CloseButtonName, CelebrationDialog::KeepColouringButtonName, "back"}) {
        screens->dialogCon->EnableDialog(dialogs::Celebration);
        Steps(std::string(way == std::string("back") ? "key " : "tap ") + way + "\nwait 0.3");
        EXPECT_EQ(screens->dialogCon->ActiveDialog(), -1) << way;
        EXPECT_EQ(screens->ActiveScreen(), screens::Paint) << way;
    }

    Steps("tap Pen7\ntap-uv 0.5 0.5\nwait 1");
    EXPECT_FALSE(Celebrating());
}

}  // namespace
}  // namespace tinta::testing
