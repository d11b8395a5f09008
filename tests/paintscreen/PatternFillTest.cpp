#include "PaintScreenFixture.h"
#include "platform/render/Texture.h"

namespace tinta::testing {
namespace {

class PatternFillTest : public PaintScreenTest {
protected:
    // Pixels of a 32 × 32 window around texture point (256, 256): plain fill colour, and the colour
    // darkened by a pattern mark, each within two steps.
    std::pair<int, int> PlainAndMarked(Color32 fill) {
        const Texture& page = *Engine().hitTex;
        int plain = 0, marked = 0;
        auto near = [](Color32 a, int r, int g, int b) {
            return std::abs(a.r - r) <= 2 && std::abs(a.g - g) <= 2 && std::abs(a.b - b) <= 2;
        };
        for (int y = 240; y < 272; ++y)
            for (int x = 240; x < 272; ++x) {
                const Color32 c = ToColor32(page.GetPixel(x, y));
                plain += near(c, fill.r, fill.g, fill.b);
                marked += near(c, fill.r * 210 / 255, fill.g * 210 / 255, fill.b * 210 / 255);
            }
        return {plain, marked};
    }
};

TEST_F(PatternFillTest, FillsTakeTheirFamilysPatternOnlyWhileTheSwitchIsOnAndASecondTapStillClears) {
    stored[keys::PatternFills] = std::string(keys::Marker);
    OpenPaintScreen();
    Steps("tap Pen0\ntap-uv 0.25 0.25\nwait 0.5");
    const Color32 red = Engine().fill_color;
    const auto [plain, marked] = PlainAndMarked(red);
    EXPECT_GT(plain, 100);
    EXPECT_GT(marked, 30);

    // The same colour again clears the region, wherever on the pattern the finger lands.
    Steps("tap-uv 0.25 0.25\nwait 0.5");
    EXPECT_EQ(PlainAndMarked(red), std::make_pair(0, 0));

    Prefs().DeleteKey(keys::PatternFills);
    Steps("tap-uv 0.25 0.25\nwait 0.5");
    const auto [plainOff, markedOff] = PlainAndMarked(red);
    EXPECT_GT(plainOff, 100);
    EXPECT_EQ(markedOff, 0);
}

}  // namespace
}  // namespace tinta::testing
