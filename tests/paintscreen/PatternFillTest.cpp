#include "PaintScreenFixture.h"
#include "paint/FillJournal.h"
#include "paint/FillPattern.h"
#include "platform/render/Texture.h"

namespace tinta::testing {
namespace {

class PatternFillTest : public PaintScreenTest {
protected:
    // Pixels off the lines in a 32 × 32 window around texture point (256, 256) that hold line art × fill
    // (plain), and those that hold it darkened by a mark of the fill's pattern, each within two steps.
    std::pair<int, int> PlainAndMarked(Color32 fill) {
        const Texture& page = *Engine().hitTex;
        const std::vector<uint8_t>& art = Engine().originalColors->Pixels();
        const FillPattern pattern = PatternForColour(ToColor(fill));
        const int channels[] = {fill.r, fill.g, fill.b};
        int plain = 0, marked = 0;
        for (int y = 240; y < 272; ++y)
            for (int x = 240; x < 272; ++x) {
                const Color32 c = ToColor32(page.GetPixel(x, y));
                const uint8_t* a = &art[(static_cast<size_t>(y) * page.Width() + x) * 4];
                if (a[0] < 200) continue;  // on and beside a line every colour is dark alike
                const int got[] = {c.r, c.g, c.b};
                auto near = [&](int shade) {
                    for (int k = 0; k < 3; ++k)
                        if (std::abs(got[k] - a[k] * channels[k] * shade / (255 * 255)) > 2) return false;
                    return true;
                };
                const int mark = PatternShade(pattern, x, y);
                plain += mark == 255 && near(255);
                marked += mark != 255 && near(mark);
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

    // The same colour again clears the region, also where the finger lands on a mark: texel (256, 256).
    ASSERT_NE(PatternShade(PatternForColour(ToColor(red)), 256, 256), 255);
    Steps("tap-uv 0.2504883 0.2504883\nwait 0.5");
    EXPECT_EQ(PlainAndMarked(red), std::make_pair(0, 0));

    // Undone and done again, the fill comes back with its pattern, as a journal keeps it.
    Steps("tap-uv 0.25 0.25\nwait 0.5");
    const std::vector<uint8_t> patterned(Engine().hitTex->Bytes().begin(), Engine().hitTex->Bytes().end());
    Steps("tap UndoButton\nwait 0.5\ntap RedoButton\nwait 0.5");
    EXPECT_TRUE(std::equal(patterned.begin(), patterned.end(), Engine().hitTex->Bytes().begin()));
    std::vector<uint8_t> journal = FillJournal::EncodeHeader({.width = 1024, .height = 1024});
    const JournalRecord fill{
        .kind = JournalStep::Fill, .pattern = uint8_t(FillPattern::Waves), .colour = red};
    const auto record = FillJournal::EncodeRecord(fill, 0);
    journal.insert(journal.end(), record.begin(), record.end());
    const auto read = FillJournal::Parse(journal);
    ASSERT_TRUE(read && read->records.size() == 1);
    EXPECT_EQ(read->records[0].pattern, uint8_t(FillPattern::Waves));

    // Switched off, the same colour on a mark repaints the region plain: its marks hold the colour too.
    Prefs().DeleteKey(keys::PatternFills);
    Steps("tap-uv 0.2504883 0.2504883\nwait 0.5");
    const auto [plainOff, markedOff] = PlainAndMarked(red);
    EXPECT_GT(plainOff, 100);
    EXPECT_EQ(markedOff, 0);
}

}  // namespace
}  // namespace tinta::testing
