/*
 * Checks the in-memory and the SQLite preference store against one shared contract, then what only
 * the file store has to do. The contract tests run once for each StoreKind, on a new store in a
 * temporary folder. The SQLite tests open the same path again, or damage or block it before
 * opening, to see what is kept on disk and how the store recovers.
 */
#include "platform/io/Preferences.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "platform/Log.h"

namespace tinta {
namespace {

namespace fs = std::filesystem;

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "tinta-prefs-XXXXXX").string();
        // mkdtemp replaces the six X in the string itself and creates the folder under a name not
        // yet in use, so it needs a writable buffer.
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() { fs::remove_all(path); }
    fs::path path;
};

struct StoreKind {
    std::string name;
    std::function<std::unique_ptr<Preferences>(const fs::path& folder)> make;
    // GoogleTest finds this function through the argument's type and prints the name instead of
    // the raw bytes of the struct.
    friend void PrintTo(const StoreKind& kind, std::ostream* out) { *out << kind.name; }
};

class PreferencesContract : public testing::TestWithParam<StoreKind> {
protected:
    // Declared before prefs, so it is destroyed after it: the store is closed before its folder is
    // removed.
    TempFolder folder;
    std::unique_ptr<Preferences> prefs = GetParam().make(folder.path);
};

TEST_P(PreferencesContract, StoresReadsAndDeletesByType) {
    EXPECT_FALSE(prefs->HasKey("jezik"));
    EXPECT_EQ(prefs->GetString("jezik", "Engleski"), "Engleski");
    EXPECT_EQ(prefs->GetInt("indexFinalShare", 5000), 5000);

    prefs->SetString("jezik", "Francuski");
    prefs->SetInt("indexFinalShare", 5001);
    EXPECT_TRUE(prefs->HasKey("jezik"));
    EXPECT_EQ(prefs->GetString("jezik"), "Francuski");
    EXPECT_EQ(prefs->GetInt("indexFinalShare"), 5001);

    prefs->DeleteKey("jezik");
    // Deleting an absent key must change nothing, as the comparison of the whole content below
    // confirms.
    prefs->DeleteKey("never written");
    EXPECT_FALSE(prefs->HasKey("jezik"));
    EXPECT_EQ(prefs->All(), (std::map<std::string, Preferences::Value>{{"indexFinalShare", 5001}}));
}

TEST_P(PreferencesContract, KeyOfTheOtherTypeReadsAsTheDefault) {
    prefs->SetString("MusicON", "sss");
    prefs->SetInt("korak1", 1);
    // A value is not converted to the other type. The unusual defaults -7 and "none" show that the
    // default came back and not 0 or an empty text.
    EXPECT_EQ(prefs->GetInt("MusicON", -7), -7);
    EXPECT_EQ(prefs->GetString("korak1", "none"), "none");
    // Writing the other type replaces the value and its type.
    prefs->SetInt("MusicON", 3);
    EXPECT_EQ(prefs->GetInt("MusicON"), 3);
    EXPECT_EQ(prefs->GetString("MusicON", "none"), "none");
}

// The name function makes the kind's name part of the test name, where GoogleTest wants only
// letters and digits, so a new kind has to be named accordingly.
INSTANTIATE_TEST_SUITE_P(
    Stores, PreferencesContract,
    testing::Values(StoreKind{"Memory", [](const fs::path&) { return MakeMemoryPreferences(); }},
                    StoreKind{"Sqlite",
                              [](const fs::path& f) { return MakeSqlitePreferences(f / "prefs.db"); }}),
    [](const auto& info) { return info.param.name; });

TEST(SqlitePreferences, ValuesSurviveAReopen) {
    TempFolder folder;
    fs::path path = folder.path / "nested" / "store" / "prefs.db";  // parent folders do not exist yet
    // Quotes and SQL in keys and values must be stored as data.
    const std::string oddKey = "a'; DROP TABLE preferences; --";
    // The length of 31 keeps the zero byte and the five characters after it; without it the string
    // would end at the zero.
    const std::string oddValue = std::string("line\nwith \"quotes\" and a \0 byte", 31);
    {
        // The store is closed at the end of this block, so the values read below must come from
        // the file.
        auto prefs = MakeSqlitePreferences(path);
        prefs->SetString("jezik", "Srpski");
        prefs->SetInt("lastRecentColor", -12);
        prefs->SetString(oddKey, oddValue);
        prefs->SetString("progres3", "sss");
        prefs->SetString("turnsInt", "x");
        // The same key held text before, so the reopened store must show the number 9 and nothing
        // of the old value.
        prefs->SetInt("turnsInt", 9);
        prefs->DeleteKey("progres3");
    }
    auto reopened = MakeSqlitePreferences(path);
    EXPECT_EQ(reopened->All(),
              (std::map<std::string, Preferences::Value>{
                  {"jezik", "Srpski"}, {"lastRecentColor", -12}, {oddKey, oddValue}, {"turnsInt", 9}}));
}

TEST(SqlitePreferences, EveryWriteIsCommittedAtOnce) {
    TempFolder folder;
    fs::path path = folder.path / "prefs.db";
    auto writer = MakeSqlitePreferences(path);
    writer->SetInt("korak2", 1);
    writer->SetString("jezik", "Nemacki");
    writer->DeleteKey("korak2");
    // A second connection sees the writes while the first is still open, so none waits for a close.
    auto reader = MakeSqlitePreferences(path);
    EXPECT_EQ(reader->All(), (std::map<std::string, Preferences::Value>{{"jezik", "Nemacki"}}));
}

TEST(SqlitePreferences, DamagedDatabaseIsMovedAsideAndReplaced) {
    SetLogEnabled(false);
    struct Case {
        std::string name;
        std::function<void(const fs::path&)> damage;
    };
    Case cases[] = {
        {"garbage bytes",
         [](const fs::path& p) {
             std::ofstream out(p, std::ios::binary);
             // The first byte is 11, not the S with which an SQLite file begins, so this is not
             // even a database by its header.
             for (int i = 0; i < 3000; ++i) out.put(char(i * 37 + 11));
         }},
        {"a database with its pages overwritten",
         [](const fs::path& p) {
             // The store is a temporary that is closed at the end of this statement, before the
             // file is overwritten. The long text makes the file large enough to spread over
             // several pages.
             MakeSqlitePreferences(p)->SetString("jezik", std::string(20000, 'x'));
             // Opening for reading as well as writing keeps the existing content, while writing
             // alone would empty the file.
             std::fstream out(p, std::ios::binary | std::ios::in | std::ios::out);
             // The first 100 bytes are SQLite's file header. They stay whole, so the file still
             // looks like a database and the damage is found only in its pages.
             out.seekp(100);
             for (int i = 0; i < 8000; ++i) out.put(char(i * 13));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        fs::path path = folder.path / "prefs.db";
        c.damage(path);

        auto prefs = MakeSqlitePreferences(path);
        EXPECT_TRUE(prefs->All().empty());
        EXPECT_TRUE(fs::exists(path.string() + ".corrupt"));
        prefs->SetString("jezik", "Engleski");
        // Closing here makes the next line read from disk, which shows that the replacement file
        // keeps values.
        prefs.reset();
        EXPECT_EQ(MakeSqlitePreferences(path)->GetString("jezik"), "Engleski");
    }
    SetLogEnabled(true);
}

TEST(SqlitePreferences, EachDamagedCopyIsKeptUnderItsOwnName) {
    SetLogEnabled(false);
    TempFolder folder;
    const fs::path path = folder.path / "prefs.db";
    for (int round = 0; round < 3; ++round) {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            << "not a database " << round << std::string(600, '#');
        // Opening is enough to have the damaged file moved aside, so the store is dropped at once.
        // The next round writes its damage over the replacement left at this path.
        MakeSqlitePreferences(path);
    }
    for (const char* aside : {".corrupt", ".corrupt1", ".corrupt2"}) {
        std::ifstream in(path.string() + aside);
        std::string text;
        std::getline(in, text);
        // The text shows that the damaged content itself was kept, not merely a file of that name.
        EXPECT_TRUE(text.starts_with("not a database")) << aside;
    }
    SetLogEnabled(true);
}

// A store that cannot be opened says nothing about its content: it is kept, and the run goes on in memory.
TEST(SqlitePreferences, UnopenableStoreIsKeptAndTheRunGoesOnInMemory) {
    SetLogEnabled(false);
    TempFolder folder;
    const fs::path path = folder.path / "prefs.db";
    // A folder at the store's path makes the open fail although there is no damaged database.
    fs::create_directory(path);
    auto prefs = MakeSqlitePreferences(path);
    prefs->SetString("jezik", "Nemacki");
    EXPECT_EQ(prefs->GetString("jezik"), "Nemacki");
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_FALSE(fs::exists(path.string() + ".corrupt"));
    SetLogEnabled(true);
}

}  // namespace
}  // namespace tinta
