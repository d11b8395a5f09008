/*
 * Checks how long the name of the chosen colour is shown: briefly for a pen, lastingly for a
 * pipette colour or when colour names are switched on. The waits of 3 seconds outlast a pen's
 * name, which is gone 2.5 seconds after the tap.
 */
#include "PaintScreenFixture.h"

namespace tinta::testing {
namespace {

class ColourNameTest : public PaintScreenTest {
protected:
    std::string Shown() { return paint->colourNameText->text; }
};

TEST_F(ColourNameTest, AChosenPenIsNamedForAMomentAndAPickedColourStays) {
    OpenPaintScreen();
    Steps("tap Pen2\nframes 1");
    EXPECT_EQ(Shown(), "Yellow");
    Steps("tap Pen6\nwait 1.5");
    EXPECT_EQ(Shown(), "Blue") << "a second choice starts the moment again";
    Steps("wait 1");
    EXPECT_EQ(Shown(), "");

    // The pipette's colour keeps its name under the title.
    Steps("tap Pen0\ntap-uv 0.25 0.25\nwait 0.5\ntap PipetaGO");
    Steps("tap-uv 0.25 0.25\nwait 0.3\ntap DoneButton\nframes 2\nwait 3");
    EXPECT_EQ(Shown(), "Red");
}

TEST_F(ColourNameTest, WithColourNamesOnEveryNameStaysInTheStoredLanguage) {
    // Stored keys must be set before OpenPaintScreen, which writes them out before the app starts.
    stored[keys::ColourNames] = std::string(keys::Marker);
    stored[keys::Jezik] = std::string("Nemacki");
    OpenPaintScreen();
    Steps("tap Pen4\nwait 3");
    EXPECT_EQ(Shown(), "Grün");
}

}  // namespace
}  // namespace tinta::testing
