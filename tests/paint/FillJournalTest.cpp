/*
 * Tests the journal of painting steps at three levels: the file with its header and records, the
 * replay of records onto pixels, and the painting engine that reopens a picture from both a save
 * and a journal. The file tests write with one FillJournal, harm the file or its descriptor, and
 * look at what Read still gives back. The replay test compares against a simple model that keeps
 * whole images. The engine tests treat a second Open without a save as a kill, and compare the
 * pixels before and after it.
 */
#include "paint/FillJournal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "PaintFixture.h"
#include "paint/JournalReplay.h"
#include "paint/RegionFill.h"
#include "platform/io/AppendFile.h"

namespace tinta::testing {
namespace {

JournalRecord Fill(int x, int y, Color32 colour) {
    return {.kind = JournalStep::Fill,
            .x = static_cast<uint16_t>(x),
            .y = static_cast<uint16_t>(y),
            .colour = colour};
}
JournalRecord Counted(JournalStep kind, uint32_t fills) {
    return {.kind = kind, .value = fills};
}

// The disk fills up under an open file: its descriptor writes to /dev/full until Recover.
class FullDisk {
public:
    // Finds the descriptor by comparing the link targets under /proc/self/fd with the file's real
    // path, so the journal must already have the file open. The path is made canonical because
    // those links hold resolved paths.
    explicit FullDisk(const std::string& path) {
        const auto target = std::filesystem::canonical(path);
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code ec;
            // A descriptor that cannot be read as a link gives an empty path, which never equals
            // the target, instead of throwing.
            if (std::filesystem::read_symlink(entry.path(), ec) == target)
                fd = std::stoi(entry.path().filename().string());
        }
        if (fd < 0) {
            ADD_FAILURE() << path << " is not open";
            return;
        }
        // The duplicate keeps the real file open while its old number points elsewhere, and shares
        // its offset and flags, so after Recover writing goes on as before.
        saved = dup(fd);
        const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
        // The journal keeps using the same descriptor number and notices nothing until a write
        // fails with no space left.
        dup2(full, fd);
        close(full);
    }
    // Only while the file is still open: the descriptor number is its again.
    void Recover() { dup2(saved, fd); }
    // Closes only the spare descriptor. Without Recover the journal's own number stays on
    // /dev/full, which is how the tests let a session end with the disk still full.
    ~FullDisk() {
        if (saved >= 0) close(saved);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    int fd = -1;
    int saved = -1;
};

class FillJournalFile : public PaintTest {
protected:
    std::string JournalFile() const { return Path("Photo0.journal"); }
    // Rewrites the whole file with changed bytes. The file must exist, since the read result is
    // used unchecked, and callers close the writing journal first.
    void Damage(const std::function<void(std::vector<uint8_t>&)>& change) {
        auto bytes = *Data().Read(JournalFile());
        change(bytes);
        ASSERT_TRUE(Data().Write(JournalFile(), bytes));
    }
    const JournalHeader header{.base = JournalBase::LineArt, .width = 64, .height = 64, .lineArtHash = 77};
};

TEST_F(FillJournalFile, RecordsReadBackInOrderWithTheirHeader) {
    const JournalRecord records[] = {{.kind = JournalStep::Open},
                                     Fill(3, 60, Red),
                                     Counted(JournalStep::Undo, 1),
                                     Counted(JournalStep::Redo, 1),
                                     Counted(JournalStep::Saved, 4)};
    {
        // The writer goes out of scope before the check, so the records compared below come from
        // the file and not from its memory.
        FillJournal journal(Data());
        ASSERT_TRUE(journal.Start(JournalFile(), header));
        for (const JournalRecord& record : records) ASSERT_TRUE(journal.Append(record));
    }
    const auto contents = FillJournal(Data()).Read(JournalFile());
    ASSERT_TRUE(contents.has_value());
    EXPECT_EQ(contents->header, header);
    EXPECT_FALSE(contents->tornTail);
    ASSERT_EQ(contents->records.size(), std::size(records));
    // All fields are compared for each kind, also those the kind leaves at their defaults.
    for (size_t i = 0; i < std::size(records); ++i) {
        EXPECT_EQ(contents->records[i].kind, records[i].kind);
        EXPECT_EQ(contents->records[i].x, records[i].x);
        EXPECT_EQ(contents->records[i].y, records[i].y);
        EXPECT_EQ(contents->records[i].colour, records[i].colour);
        EXPECT_EQ(contents->records[i].value, records[i].value);
    }
}

// A kill in the middle of an append, or a damaged sector, leaves a tail that must not be replayed; the
// next append goes right after the last good record.
TEST_F(FillJournalFile, DamagedTailIsDroppedAndCutOffBeforeTheNextAppend) {
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
        size_t kept;  // records that survive
    };
    // Offset of the third record's first byte: the header and two whole records come before it.
    const size_t third = FillJournal::HeaderSize + 2 * FillJournal::RecordSize;
    const Case cases[] = {
        {"half a record", [](std::vector<uint8_t>& b) { b.erase(b.end() - 7, b.end()); }, 2},
        {"a flipped byte in the third record", [&](std::vector<uint8_t>& b) { b[third + 3] ^= 0x10; }, 2},
        {"garbage after the records", [](std::vector<uint8_t>& b) { b.insert(b.end(), 13, 0xab); }, 3},
        {"the records of a longer journal after a restart",
         [&](std::vector<uint8_t>& b) {
             // A well-formed record, but encoded with 7 and laid in the third slot. Only two
             // records may survive, so being intact is not enough for a record to count: it must
             // also belong at its position.
             const auto later = FillJournal::EncodeRecord(Fill(9, 9, Blue), 7);
             std::copy(later.begin(), later.end(), b.begin() + static_cast<ptrdiff_t>(third));
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            FillJournal journal(Data());
            // Each case starts on the file the last one left, so the expected counts also need
            // Start to drop the old records.
            ASSERT_TRUE(journal.Start(JournalFile(), header));
            for (int i = 0; i < 3; ++i) journal.Append(Fill(i, i, Red));
        }
        Damage(c.damage);
        FillJournal journal(Data());
        auto contents = journal.Read(JournalFile());
        ASSERT_TRUE(contents.has_value());
        EXPECT_EQ(contents->records.size(), c.kept);
        EXPECT_TRUE(contents->tornTail);
        // Continue takes what Read found, and so knows where the good records end.
        ASSERT_TRUE(journal.Continue(JournalFile(), *contents));
        ASSERT_TRUE(journal.Append(Fill(40, 41, Blue)));
        contents = journal.Read(JournalFile());
        // With two records kept, the new one must be the third. Had the bad bytes stayed in front
        // of it, reading would stop at them again and the count would still be two.
        ASSERT_EQ(contents->records.size(), c.kept + 1);
        EXPECT_FALSE(contents->tornTail);
        EXPECT_EQ(contents->records.back().x, 40);
    }
}

// Records whose write failed wait and go in, in order, with the next write that works; the file never
// holds a gap or half a record, and what it held before the failure stays.
TEST_F(FillJournalFile, FailedAppendsWaitAndGoInWithoutAGap) {
    {
        FillJournal journal(Data());
        ASSERT_TRUE(journal.Start(JournalFile(), header));
        ASSERT_TRUE(journal.Append(Fill(1, 1, Red)));
        // Made after Start, because it needs the journal's descriptor to be open.
        FullDisk full(JournalFile());
        EXPECT_FALSE(journal.Append(Fill(2, 2, Blue)));
        EXPECT_FALSE(journal.Append(Fill(3, 3, Blue)));
        EXPECT_TRUE(journal.HasUnwritten());
        // The count takes in the waiting records: one in the file and two in memory.
        EXPECT_EQ(journal.RecordCount(), 3u);
        // Read goes by path to the real file, not through the diverted descriptor, so it sees just
        // the record written before the failure.
        const auto meanwhile = journal.Read(JournalFile());
        ASSERT_TRUE(meanwhile.has_value());
        EXPECT_EQ(meanwhile->records.size(), 1u);
        EXPECT_FALSE(meanwhile->tornTail);
        full.Recover();
        // This one append carries three records to the file, the two waiting fills and then the
        // undo, which makes four with the first.
        EXPECT_TRUE(journal.Append(Counted(JournalStep::Undo, 1)));
        EXPECT_FALSE(journal.HasUnwritten());
    }
    const auto contents = FillJournal(Data()).Read(JournalFile());
    ASSERT_TRUE(contents.has_value());
    EXPECT_FALSE(contents->tornTail);
    ASSERT_EQ(contents->records.size(), 4u);
    // The fills were given x values 1, 2 and 3, so this checks their order as well as their
    // presence.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(contents->records[i].x, i + 1);
    EXPECT_EQ(contents->records[3].kind, JournalStep::Undo);
}

// A journal whose last appends never reached the disk (the app ended while it was full) is whole up
// to them and goes on right after them.
TEST_F(FillJournalFile, JournalEndedByAFullDiskContinuesAfterItsLastWrittenRecord) {
    {
        FillJournal journal(Data());
        ASSERT_TRUE(journal.Start(JournalFile(), header));
        ASSERT_TRUE(journal.Append(Fill(1, 1, Red)));
        // No Recover here. This object is destroyed before the journal, whose descriptor is then
        // still on /dev/full, so a last write while closing could not bring the record in.
        FullDisk full(JournalFile());
        EXPECT_FALSE(journal.Append(Fill(2, 2, Blue)));
    }
    FillJournal journal(Data());
    auto contents = journal.Read(JournalFile());
    ASSERT_TRUE(contents.has_value());
    EXPECT_FALSE(contents->tornTail);
    ASSERT_EQ(contents->records.size(), 1u);
    ASSERT_TRUE(journal.Continue(JournalFile(), *contents));
    ASSERT_TRUE(journal.Append(Fill(5, 5, Blue)));
    contents = journal.Read(JournalFile());
    // The fill at 2 was lost with its session, so the one at 5 is the second record.
    ASSERT_EQ(contents->records.size(), 2u);
    EXPECT_EQ(contents->records[1].x, 5);
}

TEST_F(FillJournalFile, UnreadableHeaderReadsAsNoJournal) {
    {
        FillJournal journal(Data());
        ASSERT_TRUE(journal.Start(JournalFile(), header));
    }
    // One changed bit in the header costs the whole journal, while a bad record costs only itself
    // and what follows.
    Damage([](std::vector<uint8_t>& b) { b[9] ^= 1; });
    EXPECT_FALSE(FillJournal(Data()).Read(JournalFile()).has_value());
    EXPECT_FALSE(FillJournal::Parse(std::vector<uint8_t>(10, 0)).has_value());
}

// The replay against the colouring the steps produce when every state is kept whole, as the undo
// history does with its images.
TEST(JournalReplay, RebuildsTheColouringOfEveryStepSequence) {
    constexpr int Edge = 64;
    const LineArt art(Edge, Edge, FixturePicture(0, Edge));
    std::vector<uint8_t> base = art.Pixels();
    // The base gets a fill of its own so that it differs from the bare line art. Undoing
    // everything must lead back to this base, but a reset to the line art, and a replay that mixed
    // the two up would fail.
    FillRegion(art, base, 40, 30, ToColor(Color32{0, 200, 0, 255}),
               FillShading::Multiply);  // a work's colouring
    const JournalRecord bottomRed = Fill(10, 10, Red), topBlue = Fill(10, 50, Blue),
                        rightRed = Fill(50, 20, Red), bottomBlue = Fill(12, 12, Blue),
                        onLine = Fill(32, 5, White);
    struct Case {
        const char* name;
        std::vector<JournalRecord> records;
    };
    // In the undo and redo case the model goes from base, red, blue back to base alone; the redo
    // then brings back the step undone last, which is red. In the case where a fill drops the
    // redo, blue empties the redo stack and the final redo does nothing.
    const Case cases[] = {
        {"fills", {bottomRed, topBlue, rightRed}},
        {"the same region twice, the later undone", {bottomRed, bottomBlue, Counted(JournalStep::Undo, 1)}},
        {"undone to the start", {bottomRed, rightRed, Counted(JournalStep::Undo, 2)}},
        {"undo and redo", {bottomRed, topBlue, Counted(JournalStep::Undo, 2), Counted(JournalStep::Redo, 1)}},
        {"a fill drops what could be redone",
         {bottomRed, Counted(JournalStep::Undo, 1), topBlue, Counted(JournalStep::Redo, 1)}},
        {"a tap on a line fills the region to its left", {onLine, Counted(JournalStep::Undo, 1), onLine}},
        {"reset, then fills and undo",
         {bottomRed,
          {.kind = JournalStep::Reset},
          topBlue,
          rightRed,
          Counted(JournalStep::Undo, 1),
          {.kind = JournalStep::Saved, .value = 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last state is the picture as it stands. The first is never popped, so an undo count
        // larger than the steps made stops there.
        std::vector<std::vector<uint8_t>> states{base}, undone;
        std::vector<JournalRecord> undoneFills;
        for (const JournalRecord& r : c.records) {
            if (r.kind == JournalStep::Fill) {
                // A fill works on a copy, which leaves the state before it whole for a later undo.
                states.push_back(states.back());
                FillRegion(art, states.back(), r.x, r.y, ToColor(r.colour), FillShading::Multiply);
                undone.clear();
            } else if (r.kind == JournalStep::Undo) {
                for (uint32_t i = 0; i < r.value && states.size() > 1; ++i) {
                    undone.push_back(states.back());
                    states.pop_back();
                }
            } else if (r.kind == JournalStep::Redo) {
                for (uint32_t i = 0; i < r.value && !undone.empty(); ++i) {
                    states.push_back(undone.back());
                    undone.pop_back();
                }
            } else if (r.kind == JournalStep::Reset) {
                // The states before a reset go too, so a later undo cannot reach behind it. A
                // Saved record has no branch here because it must not change the picture.
                states = {art.Pixels()};
                undone.clear();
            }
        }
        EXPECT_TRUE(ReplayJournal(art, base, c.records) == states.back());
    }
}

// The painting engine on a journal: reopening after a kill (no save) shows what the screen showed.
class PaintJournal : public PaintTest {
public:
    using PaintTest::logic;
    using PaintTest::Open;
    using PaintTest::TapUv;
    // The wait and Finish let the step and the history's work end, so pixels and files read
    // afterwards are not caught halfway.
    void Undo() {
        logic->UndoFunction();
        runner->Wait(0.4);
        logic->History().Finish();
    }
    void Redo() {
        logic->RedoFunction();
        runner->Wait(0.4);
        logic->History().Finish();
    }
};

TEST_F(PaintJournal, ReopeningAfterAKillShowsEveryStepTheScreenHadShown) {
    struct Case {
        const char* name;
        // The session gets the fixture as an argument. PaintJournal makes the members it uses
        // public, since a test class derived from it could not reach protected ones through a
        // PaintJournal reference.
        std::function<void(PaintJournal&)> session;
    };
    const Case cases[] = {
        {"fills",
         [](PaintJournal& t) {
             t.TapUv(0.25f, 0.25f);
             t.TapUv(0.25f, 0.75f);
             t.TapUv(0.75f, 0.5f);
         }},
        {"fills, undo and redo",
         [](PaintJournal& t) {
             t.TapUv(0.25f, 0.25f);
             t.TapUv(0.75f, 0.5f);
             t.Undo();
             t.Undo();
             t.Redo();
         }},
        {"a save, then more",
         [](PaintJournal& t) {
             // The save holds only the red fill. The blue one beside it is undone, and the last
             // tap turns the red region blue, so the reopened picture needs the save and the later
             // steps together.
             t.TapUv(0.25f, 0.25f);
             t.logic->CurrentProgressSaveWithoutSticker();
             t.logic->SetColor(Blue);
             t.TapUv(0.75f, 0.5f);
             t.Undo();
             t.TapUv(0.25f, 0.25f);
         }},
        {"a reset after fills",
         [](PaintJournal& t) {
             t.TapUv(0.25f, 0.25f);
             t.logic->resetFunction();
             t.Open();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one data folder, so journal, saved progress and its preference all go
        // before Open; otherwise a case would start on the picture of the one before. The colour
        // is set again because a session may leave it blue.
        Data().DeleteFolder(Path("Journal"));
        Data().DeleteFolder(Path("Progress"));
        Prefs().DeleteKey("progres0");
        logic->SetColor(Red);
        Open();
        c.session(*this);
        // Taken before the reopening, as the next Open builds the picture anew.
        const std::vector<Color32> shown = Plane().GetPixels32();
        Open();  // as after a restart: nothing was saved on the way
        EXPECT_TRUE(Plane().GetPixels32() == shown);
        EXPECT_EQ(logic->korak, 0) << "the undo history still starts afresh";
    }
}

// The journal's disk fills up after a fill; a kill comes before any save, or after a save that worked.
TEST_F(PaintJournal, AFullDiskUnderTheJournalLosesNoFillASaveHolds) {
    constexpr Color32 Green{0, 160, 0, 255};
    Open();
    TapUv(0.25f, 0.25f);
    {
        // Open and the first tap come before this, so the journal file is open and already holds
        // the red fill.
        FullDisk full(Path("Journal/Photo0.journal"));
        logic->SetColor(Blue);
        TapUv(0.75f, 0.5f);  // its record waits in memory; the journal stays on the full disk
    }
    Open();  // as after a kill: nothing was saved
    EXPECT_EQ(PixelAt(0.25f, 0.25f), Red) << "the fill written before the failure is lost";
    EXPECT_EQ(PixelAt(0.75f, 0.5f), White) << "a record never written came back";

    logic->SetColor(Red);
    TapUv(0.75f, 0.5f);
    {
        FullDisk full(Path("Journal/Photo0.journal"));
        logic->SetColor(Blue);
        TapUv(0.25f, 0.75f);
        // The save succeeds although the journal cannot be written. It now holds three fills while
        // the journal on disk knows two, and the blue one is in the image alone.
        ASSERT_TRUE(logic->CurrentProgressSaveWithoutSticker());
    }
    // The journal on disk ended before the saved image; a fresh one on that image records on.
    logic->SetColor(Green);
    // Made after the save, so on reopening this green can come only from the journal, just as the
    // blue can come only from the saved image.
    TapUv(0.25f, 0.25f);
    const std::vector<Color32> shown = Plane().GetPixels32();
    Open();  // as after a kill
    EXPECT_TRUE(Plane().GetPixels32() == shown) << "the reopened colouring differs from the one shown";
    EXPECT_EQ(PixelAt(0.25f, 0.75f), Blue);
    EXPECT_EQ(PixelAt(0.25f, 0.25f), Green);
    const auto journal = FillJournal(Data()).Read(Path("Journal/Photo0.journal"));
    ASSERT_TRUE(journal.has_value());
    EXPECT_FALSE(journal->tornTail);
}

TEST_F(PaintJournal, JournalOfAnotherPictureIsSetAsideNotApplied) {
    Open();
    TapUv(0.25f, 0.25f);
    // The copy is an intact journal, but its header was written for picture 0, so it has to be
    // turned down for its header and not for damage.
    ASSERT_TRUE(Data().Copy(Path("Journal/Photo0.journal"), Path("Journal/Photo1.journal")));
    session.textureNum = 1;
    Open();
    EXPECT_EQ(PixelAt(0.25f, 0.1f), White);
    EXPECT_TRUE(HasFile("Journal/Photo1.journal.aside0"));
    const auto fresh = FillJournal(Data()).Read(Path("Journal/Photo1.journal"));
    ASSERT_TRUE(fresh.has_value());
    // One record means that the new file took over neither the opening nor the fill from the
    // copied one.
    EXPECT_EQ(fresh->records.size(), 1u) << "a new journal, opened once";
}

TEST_F(PaintJournal, RedoDoesAnUndoneStepAgainUntilANewFill) {
    Open();
    TapUv(0.25f, 0.25f);
    logic->SetColor(Blue);
    TapUv(0.75f, 0.5f);
    const std::vector<Color32> both = Plane().GetPixels32();
    Undo();
    Undo();
    EXPECT_EQ(PixelAt(0.25f, 0.25f), White);
    Redo();
    Redo();
    EXPECT_TRUE(Plane().GetPixels32() == both);
    // Redo restores the step count and the step's image file as well as the pixels, so a further
    // undo has its state to go back to.
    EXPECT_EQ(logic->korak, 2);
    EXPECT_TRUE(HasFile("Undo/Photo2.png"));
    // Takes back the blue fill only. The next tap goes to another region, so blue could still come
    // back there if the redo steps were not dropped.
    Undo();
    EXPECT_TRUE(logic->CanRedo());
    TapUv(0.25f, 0.75f);
    EXPECT_FALSE(logic->CanRedo());
    Redo();
    EXPECT_EQ(PixelAt(0.75f, 0.5f), White) << "nothing left to redo";
}

}  // namespace
}  // namespace tinta::testing
