/*
 * Tests the time-lapse from journal to file: which fills a replay shows and when, how its pages
 * become frames of the export size, and what the encoded animations hold. Small grids of square
 * cells serve as line art, so one fill colours one cell and single pixels tell whether it is
 * there. The reference for a finished picture is the direct journal replay, which knows no timing.
 * The last tests go through a data folder on disk, where the picture and its journal must belong
 * together.
 */
#include "timelapse/TimeLapse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "TimeLapseFixture.h"
#include "core/StoredKeys.h"
#include "paint/JournalReplay.h"
#include "platform/io/DataFolder.h"
#include "platform/render/Texture.h"
#include "timelapse/TimeLapseExport.h"
#include "timelapse/TimeLapseFrames.h"

namespace tinta::testing {
namespace {

constexpr Color32 Red{220, 30, 30, 255}, Green{30, 200, 60, 255}, Blue{40, 60, 230, 255};
// Colours for fills that must not show. No other fill or background here uses them, so a single
// matching pixel proves that such a fill was drawn.
constexpr Color32 Gone1{11, 12, 13, 255}, Gone2{14, 15, 16, 255}, Gone3{17, 18, 19, 255};

// The centre of grid cell (i, j) of a 16-pixel grid.
JournalRecord FillCell(int i, int j, Color32 colour) {
    // Cell (2, 1) gives the point (40, 24). The offset of 8 keeps the tap clear of the black lines
    // at multiples of 16.
    return Fill(i * 16 + 8, j * 16 + 8, colour);
}

// The line art with every white pixel tinted, as an image a journal may start from.
std::vector<uint8_t> Tinted(const LineArt& art) {
    // Lowers blue to 180 on white pixels and leaves the lines black. This start image differs from
    // plain line art, so a reset can be told apart from a return to the start.
    std::vector<uint8_t> rgba = art.Pixels();
    for (size_t i = 0; i < rgba.size(); i += 4)
        if (rgba[i] == 255) rgba[i + 2] = 180;
    return rgba;
}

bool Shows(const std::vector<uint8_t>& rgba, Color32 colour) {
    for (size_t i = 0; i < rgba.size(); i += 4)
        if (rgba[i] == colour.r && rgba[i + 1] == colour.g && rgba[i + 2] == colour.b) return true;
    return false;
}

struct HistoryCase {
    const char* name;
    std::vector<JournalRecord> records;
    std::vector<JournalRecord> shown;  // the fills the replay shows, in order
    std::vector<Color32> never;        // colours of fills that must not appear in any frame
};

TEST(TimeLapseReplay, ShowsExactlyTheFillsTheHistoryKept) {
    // In the redo case, undoing two leaves red, and redoing one brings green back. The blue fill
    // then discards the remaining undone fill, so the last redo finds nothing. The saved step in
    // the reset case changes no fill.
    const HistoryCase cases[] = {
        {"undo",
         {Step(JournalStep::Open), FillCell(0, 0, Red), FillCell(1, 0, Green), FillCell(2, 0, Gone1),
          Step(JournalStep::Undo, 1)},
         {FillCell(0, 0, Red), FillCell(1, 0, Green)},
         {Gone1}},
        {"redo, then a new fill drops what was left undone",
         {FillCell(0, 0, Red), FillCell(1, 1, Green), FillCell(2, 2, Gone1), Step(JournalStep::Undo, 2),
          Step(JournalStep::Redo, 1), FillCell(3, 3, Blue), Step(JournalStep::Redo, 1)},
         {FillCell(0, 0, Red), FillCell(1, 1, Green), FillCell(3, 3, Blue)},
         {Gone1}},
        {"reset starts afresh from the line art",
         {FillCell(0, 0, Gone1), FillCell(0, 0, Gone2), Step(JournalStep::Reset), FillCell(2, 1, Gone3),
          Step(JournalStep::Undo, 1), FillCell(0, 0, Red), Step(JournalStep::Saved, 6), FillCell(0, 0, Blue)},
         {FillCell(0, 0, Red), FillCell(0, 0, Blue)},
         {Gone1, Gone2, Gone3}},
        {"a fill on a line outside the page is none",
         {Fill(0, 0, Gone1), FillCell(1, 2, Red)},
         {FillCell(1, 2, Red)},
         {Gone1}},
    };
    const LineArt art = GridArt(64, 16);
    for (const HistoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        TimeLapse replay(art, Tinted(art), c.records);
        // Fatal on a mismatch, because the loop below indexes both lists by the same number.
        ASSERT_EQ(replay.Fills().size(), c.shown.size());
        for (size_t i = 0; i < c.shown.size(); ++i) {
            EXPECT_EQ(replay.Fills()[i].x, c.shown[i].x);
            EXPECT_EQ(replay.Fills()[i].colour, c.shown[i].colour);
        }
        // Looks at the page thirty times a second up to the end. A dropped fill that flashes up
        // and is painted over later would be missed by a check of the final page alone.
        for (float t = 0; !replay.Finished(); t += 1.0f / 30) {
            replay.AdvanceTo(t);
            for (Color32 colour : c.never) ASSERT_FALSE(Shows(replay.Pixels(), colour)) << "at " << t << " s";
        }
        // The timed replay must land on exactly the same pixels as the direct one, whatever it did
        // on the way.
        EXPECT_TRUE(replay.Pixels() == ReplayJournal(art, Tinted(art), c.records)) << "ends on the work";
    }
}

TEST(TimeLapseReplay, AFillGrowsFromItsTap) {
    const LineArt art = GridArt(256, 128);
    TimeLapse replay(art, art.Pixels(), std::vector{Fill(10, 10, Red)}, {.seconds = 10, .growSeconds = 0.5f});
    // Reads the green channel, which is 30 for the red fill and 255 for white paper.
    auto at = [&](int x, int y) { return replay.Pixels()[(static_cast<size_t>(y) * 256 + x) * 4 + 1]; };
    replay.AdvanceTo(0.1f);
    // The tap and the far corner lie in the same cell, which spans 1 to 127. After a fifth of the
    // growing time the fill has started but not crossed it; at 0.5 seconds it has.
    EXPECT_EQ(at(10, 10), Red.g);
    EXPECT_EQ(at(120, 120), 255) << "the far corner is not reached yet";
    replay.AdvanceTo(0.5f);
    EXPECT_EQ(at(120, 120), Red.g);
    EXPECT_EQ(at(10, 200), 255) << "another cell stays white";
}

TEST(TimeLapseReplay, TinyFillsAreBatchedSoTheReplayKeepsItsLength) {
    const LineArt art = GridArt(256, 4);  // 3 × 3 cells, far under the tiny share
    std::vector<JournalRecord> records;
    for (int j = 0; j < 40; ++j)
        for (int i = 0; i < 40; ++i) records.push_back(Fill(i * 4 + 2, j * 4 + 2, Red));
    TimeLapse replay(art, art.Pixels(), records);
    // The 1600 fills share the default ten seconds, which is 160 a second. Playing them one after
    // another with a growing time each would take far longer.
    EXPECT_FLOAT_EQ(replay.Duration(), 10);
    auto filled = [&] {
        int cells = 0;
        // Counts the fills whose tapped pixel is already coloured.
        for (const JournalRecord& fill : records)
            cells += replay.Pixels()[(static_cast<size_t>(fill.y) * 256 + fill.x) * 4 + 1] == Red.g;
        return cells;
    };
    replay.AdvanceTo(0.01f);
    EXPECT_GT(filled(), 1) << "the first moment holds a batch";
    replay.AdvanceTo(5);
    // Half the time should show about half the 1600 fills. The bounds of 480 and 1120 leave room
    // for batching but catch a replay that rushes ahead or leaves most for the end.
    EXPECT_GT(filled(), 1600 * 3 / 10);
    EXPECT_LT(filled(), 1600 * 7 / 10);
    replay.AdvanceTo(10);
    EXPECT_EQ(filled(), 1600);
}

// A grid of 16-pixel cells at 128², a shading fill and a patterned one among the bucket fills.
std::vector<JournalRecord> Session() {
    std::vector<JournalRecord> records{Step(JournalStep::Open)};
    // Fills the diagonal cells, blue at even and red at odd places. The undo of two follows the
    // shading fill, so the history holds discarded work as well as kept work.
    for (int i = 0; i < 8; ++i) records.push_back(FillCell(i, i, i % 2 ? Red : Blue));
    JournalRecord shading = FillCell(3, 5, Green);
    shading.shading = static_cast<uint8_t>(FillShading::ShadingOnly);
    records.push_back(shading);
    records.push_back(Step(JournalStep::Undo, 2));
    JournalRecord patterned = FillCell(5, 2, Red);
    patterned.pattern = static_cast<uint8_t>(FillPattern::DiagonalStripes);
    records.push_back(patterned);
    records.push_back(FillCell(6, 1, Green));
    return records;
}

TEST(TimeLapseExport, LastFrameIsTheWorkAtTheExportSize) {
    const LineArt art = GridArt(128, 16);
    const std::vector<JournalRecord> records = Session();
    const std::vector<uint8_t> work = ReplayJournal(art, art.Pixels(), records);
    // The first size equals the page and the second halves it, so the export is tested both with
    // and without scaling.
    for (int size : {128, 64}) {
        SCOPED_TRACE(size);
        // The expected frame goes through the same scaling as the export, which leaves the
        // encoding as the thing under test.
        const std::vector<uint8_t> expected = TimeLapseFrame(work, 128, 128, size);
        TimeLapseExportSettings settings;
        settings.size = size;
        const DecodedAnimation webp =
            DecodeWebP(EncodeTimeLapse(TimeLapse(art, art.Pixels(), records), 128, 128, settings));
        EXPECT_GT(webp.frames, 8);
        EXPECT_TRUE(webp.last == expected) << "lossless: the work pixel for pixel";

        settings.format = TimeLapseFormat::Gif;
        const DecodedAnimation gif =
            DecodeGif(EncodeTimeLapse(TimeLapse(art, art.Pixels(), records), 128, 128, settings));
        EXPECT_GT(gif.frames, 8);
        ASSERT_EQ(gif.last.size(), expected.size());
        // A GIF has a limited palette, so an exact match cannot be asked for. The largest
        // difference in any channel of any pixel is kept, and one stray pixel is enough to fail.
        int worst = 0;
        for (size_t i = 0; i < expected.size(); ++i)
            worst = std::max(worst, std::abs(gif.last[i] - expected[i]));
        EXPECT_LE(worst, 8) << "each pixel is its nearest palette colour";
    }
}

// Every frame made from the changed rectangles alone is the frame the whole page gives.
TEST(TimeLapseExport, FramesFromChangedPartsMatchTheWholePage) {
    const LineArt art = GridArt(128, 16);
    const std::vector<JournalRecord> records = Session();
    // Covers shrinking, equal size and enlarging. When scaling, an output pixel at the edge of a
    // changed rectangle can depend on pixels on both sides of that edge.
    for (int size : {64, 128, 256}) {
        SCOPED_TRACE(size);
        TimeLapse replay(art, art.Pixels(), records);
        // Lives through the whole replay, because an update refreshes the changed parts of the
        // frame it built before.
        TimeLapseFrames frames(128, 128, size);
        for (float t = 0; !replay.Finished(); t += 1.0f / 15) {
            replay.AdvanceTo(t);
            const auto changed = replay.TakeChanged();
            // Nothing has changed since the last call, so there is no new frame to compare.
            if (!changed) continue;
            ASSERT_TRUE(frames.Update(replay.Pixels(), *changed) ==
                        TimeLapseFrame(replay.Pixels(), 128, 128, size))
                << "at " << t << " s";
        }
    }
}

class TimeLapseFromData : public ::testing::Test {
protected:
    static constexpr int Picture = 4;
    void SetUp() override {
        // The folders must exist before the picture is written. The line art is stored as a PNG
        // under the original's path, where the export can find it.
        std::filesystem::create_directories(root);
        data.CreateFolder(stored::JournalFolder(data));
        data.CreateFolder(stored::OriginalFolder(data));
        Texture image(128, 128);
        std::copy(art.Pixels().begin(), art.Pixels().end(), image.Bytes().begin());
        ASSERT_TRUE(data.Write(stored::OriginalPath(data, Picture), image.EncodeToPNG()));
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    // The hash is a parameter so that a test can write an otherwise sound journal that claims to
    // belong to other line art.
    void WriteJournal(const std::vector<JournalRecord>& records, uint64_t hash) {
        std::vector<uint8_t> bytes = FillJournal::EncodeHeader(
            {.base = JournalBase::LineArt, .width = 128, .height = 128, .lineArtHash = hash});
        for (size_t i = 0; i < records.size(); ++i) {
            // Each record is encoded with its own position, so the order here must be the order in
            // the file.
            const std::vector<uint8_t> record =
                FillJournal::EncodeRecord(records[i], static_cast<uint32_t>(i));
            bytes.insert(bytes.end(), record.begin(), record.end());
        }
        // Kept in memory so that damage can be applied to these bytes and the file written again.
        journal = bytes;
        ASSERT_TRUE(data.Write(stored::JournalPath(data, Picture), bytes));
    }
    // Flips bits of one byte inside the given record, counted from 0. Combining with a nonzero
    // value is certain to change the byte, whatever it held. A journal must have been written
    // first.
    void Damage(size_t record) {
        journal[FillJournal::HeaderSize + record * FillJournal::RecordSize + 6] ^= 0x5a;
        ASSERT_TRUE(data.Write(stored::JournalPath(data, Picture), journal));
    }

    // The random number keeps runs apart. This member has to stay above the data folder, which is
    // built from it, since members are initialised in the order they are declared.
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("tinta-timelapse-" + std::to_string(std::random_device()()));
    DataFolder data{root};
    LineArt art = GridArt(128, 16);
    std::vector<uint8_t> journal;
};

TEST_F(TimeLapseFromData, ADamagedJournalExportsTheStepsBeforeTheDamageAndSaysSo) {
    const std::vector<JournalRecord> records = Session();
    WriteJournal(records, FillJournal::HashLineArt(art.Pixels()));
    // Records 0 to 3 stay intact: the opening step and three fills. That is why three fills are
    // expected below, and why the reference replays the first four records.
    Damage(4);
    const TimeLapseExport made = ExportTimeLapse(data, Picture, {.size = 128});
    // Damage does not count as failure: a file is still made, and the flag and the note tell of
    // the loss.
    ASSERT_FALSE(made.bytes.empty()) << made.problem;
    EXPECT_TRUE(made.damaged);
    EXPECT_EQ(made.fills, 3u);
    EXPECT_NE(TimeLapseNote(made).find("damaged"), std::string::npos);
    const std::vector<JournalRecord> before(records.begin(), records.begin() + 4);
    EXPECT_TRUE(DecodeWebP(made.bytes).last ==
                TimeLapseFrame(ReplayJournal(art, art.Pixels(), before), 128, 128, 128));
}

TEST_F(TimeLapseFromData, NoFileWithoutAJournalOfThisLineArt) {
    // The fixture stores the picture but no journal, so this first export has nothing to replay.
    EXPECT_FALSE(ExportTimeLapse(data, Picture, {}).problem.empty()) << "no journal";
    // One more than the right hash makes the journal intact but foreign. Its fills would land on
    // the wrong regions, so the export must give no bytes and name the reason.
    WriteJournal(Session(), FillJournal::HashLineArt(art.Pixels()) + 1);
    const TimeLapseExport made = ExportTimeLapse(data, Picture, {});
    EXPECT_TRUE(made.bytes.empty());
    EXPECT_NE(made.problem.find("line art"), std::string::npos);
}

}  // namespace
}  // namespace tinta::testing
