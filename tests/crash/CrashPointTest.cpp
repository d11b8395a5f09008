// Runs a scripted session of the real program (fills, undo, redo, leaving, background, finishing)
// under a preloaded shim that kills it at its k-th write-class call, or makes calls fail with EIO or
// ENOSPC, and checks what a restart finds: the app starts, every PNG decodes, the database is whole,
// no temporary file is left, no key claims a file that is not there, and the reopened colouring holds
// every fill whose journal record was written (a fill is recorded before the frame that shows it ends).
//
// The normal run samples k; TINTA_CRASH_SWEEP=1 (scripts/crash-sweep.sh) tries every k.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>

#include "core/PicturePlane.h"
#include "core/ShellAppFixture.h"
#include "core/StoredKeys.h"
#include "paint/FillJournal.h"
#include "paint/LineArt.h"
#include "paint/RegionFill.h"
#include "platform/io/Png.h"
#include "platform/render/Texture.h"

namespace tinta::testing {
namespace {

namespace fs = std::filesystem;

constexpr int Picture = 3;

constexpr const char* Session = R"(wait 6
tap PaintsBoxes3
wait 1
tap-uv 0.5 0.95
wait 0.3
tap-uv 0.5 0.03
wait 0.3
tap-uv 0.05 0.5
wait 0.3
tap UndoButton
wait 0.5
tap RedoButton
wait 0.5
tap UndoButton
wait 0.5
tap-uv 0.93 0.93
wait 0.3
tap BackButton
wait 7
tap PaintsBoxes3
wait 0.2
tap ContinueProgressButton
wait 1
tap-uv 0.05 0.5
wait 0.3
background
foreground
tap-uv 0.3 0.15
wait 0.3
tap ShareButton
wait 0.6
tap ShareButton
wait 0.6
)";

struct ShimSettings {
    long killAt = 0;      // SIGKILL at this call (0: never)
    long failAt = 0;      // this call fails (0: none)
    bool failOn = false;  // ... and every later one
    int error = EIO;      // errno of a failed call
};

class CrashPoint : public ShellAppTest {
protected:
    void SetUp() override {
        // The tutorial has been watched, so taps fill and the header buttons work from the start.
        auto prefs = MakeSqlitePreferences(dataDir / PreferencesFileName);
        prefs->SetString(keys::ShowTutorial, keys::Marker);
        for (int step = 1; step <= 6; ++step) prefs->SetInt(stored::KorakKey(step), 1);
        std::ofstream(scriptPath) << Session;
    }
    void TearDown() override { fs::remove(scriptPath); }

    // Runs the session in its own process; the wait status.
    int RunSession(const ShimSettings& shim, const fs::path& countFile = {}) {
        const pid_t child = fork();
        if (child == 0) {
            setenv("LD_PRELOAD", TINTA_CRASH_SHIM, 1);
            // AddressSanitizer wants its runtime first; the shim only forwards calls, so the order is safe.
            const char* asan = getenv("ASAN_OPTIONS");
            const std::string asanOptions = std::string(asan ? asan : "") + ":verify_asan_link_order=0";
            setenv("ASAN_OPTIONS", asanOptions.c_str(), 1);
            setenv("TINTA_SHIM_KILL_AT", std::to_string(shim.killAt).c_str(), 1);
            setenv("TINTA_SHIM_FAIL_AT", std::to_string(shim.failAt).c_str(), 1);
            setenv("TINTA_SHIM_FAIL_ON", shim.failOn ? "1" : "0", 1);
            setenv("TINTA_SHIM_ERRNO", std::to_string(shim.error).c_str(), 1);
            if (!countFile.empty()) setenv("TINTA_SHIM_COUNT_FILE", countFile.c_str(), 1);
            const std::string data = dataDir.string(), script = scriptPath.string();
            execl(TINTA_BINARY, TINTA_BINARY, "--headless", "--script", script.c_str(), "--data",
                  data.c_str(), "--shots", data.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    // The calls of a whole session, from a run that is neither killed nor failed.
    long CountCalls() {
        const fs::path countFile = dataDir.parent_path() / (dataDir.filename().string() + ".count");
        const int status = RunSession({}, countFile);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the session runs to its end";
        long count = 0;
        std::ifstream(countFile) >> count;
        fs::remove(countFile);
        return count;
    }

    // Every check of the data folder that holds without starting the app again.
    void CheckFilesAsLeft() {
        for (const auto& entry : fs::recursive_directory_iterator(dataDir)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".png") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
            EXPECT_TRUE(DecodePng(bytes).has_value()) << entry.path();
        }
        sqlite3* db = nullptr;
        const fs::path path = dataDir / PreferencesFileName;
        ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        sqlite3_stmt* check = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
        ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
        sqlite3_finalize(check);
        std::set<std::string> keys;
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT key FROM preferences", -1, &select, nullptr);
        while (sqlite3_step(select) == SQLITE_ROW)
            keys.insert(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
        sqlite3_finalize(select);
        sqlite3_close(db);
        const DataFolder data(dataDir);
        if (keys.count(stored::ProgressKey(Picture))) {
            EXPECT_TRUE(fs::exists(stored::ProgressPath(data, Picture))) << "a key without its file";
        }
        if (keys.count(stored::SavedOriginalKey(Picture))) {
            EXPECT_TRUE(fs::exists(stored::OriginalPath(data, Picture))) << "a key without its file";
        }
    }

    // The colour each region tapped in the journal shows after its records, by an independent model:
    // per region the last fill in effect, undo and redo moving fills between two stacks.
    std::map<size_t, Color32> ExpectedColours(const LineArt& art, const std::vector<JournalRecord>& records) {
        std::vector<JournalRecord> active, undone;
        for (const JournalRecord& r : records) {
            if (r.kind == JournalStep::Fill) {
                active.push_back(r);
                undone.clear();
            } else if (r.kind == JournalStep::Undo) {
                for (uint32_t i = 0; i < r.value && !active.empty(); ++i) {
                    undone.push_back(active.back());
                    active.pop_back();
                }
            } else if (r.kind == JournalStep::Redo) {
                for (uint32_t i = 0; i < r.value && !undone.empty(); ++i) {
                    active.push_back(undone.back());
                    undone.pop_back();
                }
            } else if (r.kind == JournalStep::Reset) {
                active.clear();
                undone.clear();
            }
        }
        std::map<size_t, Color32> expected;  // texel index -> colour, for taps on white line art
        std::map<int, Color32> byRegion;
        for (const JournalRecord& fill : active) byRegion[TappedRegion(art, fill.x, fill.y)] = fill.colour;
        for (const JournalRecord& r : records) {
            if (r.kind != JournalStep::Fill) continue;
            const size_t at = static_cast<size_t>(r.y) * art.Width() + r.x;
            if (art.Pixels()[at * 4] != 255 || art.Pixels()[at * 4 + 1] != 255 ||
                art.Pixels()[at * 4 + 2] != 255)
                continue;
            const auto region = byRegion.find(TappedRegion(art, r.x, r.y));
            expected[at] = region != byRegion.end() ? region->second : Color32{255, 255, 255, 255};
        }
        return expected;
    }

    // Starts the app on what the run left and reopens the picture as the user would.
    void CheckRestart(bool checkColouring) {
        const DataFolder data(dataDir);
        std::vector<JournalRecord> records;
        if (auto bytes = data.Read(stored::JournalPath(data, Picture)))
            if (auto contents = FillJournal::Parse(*bytes)) records = contents->records;

        StartApp();
        ToMainScene();
        for (const auto& entry : fs::recursive_directory_iterator(dataDir))
            EXPECT_FALSE(entry.path().filename().string().starts_with(".write-")) << entry.path();
        Steps("tap PaintsBoxes3\nframes 2");
        if (Dialogs().ActiveDialog() == dialogs::ContinueProgress) Steps("tap ContinueProgressButton");
        Steps("wait 1");
        const auto colouring = Screens().paintControl->Colouring();
        ASSERT_NE(colouring, nullptr);
        if (!checkColouring) return;
        Texture lineArt(0, 0);
        const auto art = data.Read(stored::OriginalPath(data, Picture));
        if (!art || !lineArt.LoadImage(*art)) return;  // killed before the picture was first prepared
        const LineArt regions(lineArt.Width(), lineArt.Height(),
                              {lineArt.Bytes().begin(), lineArt.Bytes().end()});
        const std::vector<Color32> shown = colouring->GetPixels32();
        for (const auto& [at, colour] : ExpectedColours(regions, records))
            EXPECT_EQ(shown[at], colour) << "texel " << at % regions.Width() << ", " << at / regions.Width();
    }

    // The k to try: every one in a sweep, else a spread over the session.
    static std::vector<long> Points(long count, int samples) {
        std::vector<long> points;
        if (getenv("TINTA_CRASH_SWEEP")) {
            for (long k = 1; k <= count; ++k) points.push_back(k);
            return points;
        }
        for (int i = 0; i < samples; ++i) points.push_back(1 + (count - 1) * i / std::max(1, samples - 1));
        return points;
    }

    void Fresh() {
        StopApp();
        std::error_code ec;
        fs::remove_all(dataDir, ec);
        fs::create_directories(dataDir);
        SetUp();
    }

    fs::path scriptPath = dataDir.parent_path() / (dataDir.filename().string() + ".script");
};

TEST_F(CrashPoint, KillAtAnyWriteLosesNoShownFill) {
    const long count = CountCalls();
    ASSERT_GT(count, 20);
    std::cout << "[ session  ] " << count << " write-class calls\n";
    for (const long k : Points(count, 16)) {
        SCOPED_TRACE("killed at call " + std::to_string(k) + " of " + std::to_string(count));
        Fresh();
        const int status = RunSession({.killAt = k});
        // The worker's syncs make the count vary a little between runs: a late k may not be reached.
        EXPECT_TRUE((WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ||
                    (k > count - 8 && WIFEXITED(status) && WEXITSTATUS(status) == 0));
        CheckFilesAsLeft();
        CheckRestart(true);
        if (HasFailure()) break;
    }
}

TEST_F(CrashPoint, FailingWritesNeitherCrashNorLeaveAKeyWithoutItsFile) {
    const long count = CountCalls();
    for (const int error : {EIO, ENOSPC})
        for (const bool failOn : {false, true})
            for (const long k : Points(count, 4)) {
                SCOPED_TRACE(std::string(error == EIO ? "EIO" : "ENOSPC") + (failOn ? " from" : " at") +
                             " call " + std::to_string(k));
                Fresh();
                const int status = RunSession({.failAt = k, .failOn = failOn, .error = error});
                // A step may find the app elsewhere than the script expects (with no store the tutorial
                // runs again): the script then stops with status 1. A crash is a signal.
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << "no crash";
                CheckFilesAsLeft();
                CheckRestart(false);
                if (HasFailure()) return;
            }
}

}  // namespace
}  // namespace tinta::testing
