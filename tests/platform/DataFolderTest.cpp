/*
 * Exercises DataFolder on a real disk. Each fixture test gets its own scratch folder with the root
 * one level down in "data", so that files beside the root can be planted and watched. Tests build
 * absolute paths from the root string, and where an operation must fail they compare a Snapshot
 * from before with one from after, since a false return alone would not show a side effect. The
 * last test needs no files: it changes environment variables and puts them back.
 */
#include "platform/io/DataFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

namespace tinta {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// mkdtemp creates the folder and writes its unique name over the XXXXXX, so it needs a mutable
// buffer, not a literal. The "data" folder is made here because the fixture opens it straight
// afterwards.
fs::path MakeScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "tinta-data-XXXXXX").string();
    fs::path scratch = mkdtemp(pattern.data());
    fs::create_directory(scratch / "data");
    return scratch;
}

class DataFolderTest : public testing::Test {
protected:
    ~DataFolderTest() override { fs::remove_all(scratch); }

    // Everything on disk below the root, hidden files included, with contents.
    std::map<std::string, std::string> Snapshot() const {
        // The map is sorted and keyed by path relative to scratch, so two snapshots compare equal
        // whatever order the disk lists its entries in. Folders get a marker as contents, which
        // makes an empty folder that appears or vanishes count as a difference.
        std::map<std::string, std::string> entries;
        for (const auto& entry : fs::recursive_directory_iterator(scratch)) {
            std::string contents = "<folder>";
            if (entry.is_regular_file()) {
                std::ifstream in(entry.path(), std::ios::binary);
                contents.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
            entries[entry.path().lexically_relative(scratch).string()] = contents;
        }
        return entries;
    }

    // These three initialise in the order they are declared, and each needs the one above it: keep
    // scratch, folder, root in this order.
    fs::path scratch = MakeScratchFolder();
    DataFolder folder{scratch / "data"};
    std::string root = folder.Root();
};

TEST_F(DataFolderTest, WritesReadsCopiesAndDeletesFiles) {
    EXPECT_EQ(root, (scratch / "data").string());
    // Neither "Finished" nor "3" exists yet, so one call has to create the parent as well.
    ASSERT_TRUE(folder.CreateFolder(root + "/Finished/3"));
    EXPECT_TRUE(folder.FolderExists(root + "/Finished"));
    std::string photo = root + "/Finished/3/Photo0.png";

    ASSERT_TRUE(folder.Write(photo, Bytes("first")));
    ASSERT_TRUE(folder.Write(photo, Bytes("second")));
    EXPECT_EQ(folder.Read(photo), Bytes("second"));
    EXPECT_TRUE(folder.FileExists(photo));
    EXPECT_FALSE(folder.FolderExists(photo));
    EXPECT_FALSE(folder.FileExists(root + "/Finished/3"));
    EXPECT_TRUE(folder.Exists(root + "/Finished/3"));

    ASSERT_TRUE(folder.Copy(photo, root + "/Finished/3/Photo1.png"));
    EXPECT_EQ(folder.Read(root + "/Finished/3/Photo1.png"), Bytes("second"));
    EXPECT_FALSE(folder.Copy(root + "/Finished/3/Missing.png", root + "/Finished/3/Photo2.png"));

    EXPECT_TRUE(folder.Delete(photo));
    EXPECT_FALSE(folder.Exists(photo));
    EXPECT_FALSE(folder.Read(photo));
    EXPECT_FALSE(folder.Delete(root + "/Finished/3"));  // a folder needs DeleteFolder
}

TEST_F(DataFolderTest, ListsRegularFilesByNameAndSnapshotsEverything) {
    folder.CreateFolder(root + "/Progress/sub");
    for (std::string name : {"Photo2.png", "Photo10.png", "Photo1.png"}) {
        folder.Write(root + "/Progress/" + name, Bytes(name));
    }
    folder.Write(root + "/Progress/sub/inner.png", Bytes("abc"));

    // The order is by character, not by number: "Photo1.png" precedes "Photo10.png" because '.'
    // sorts before '0', and both precede "Photo2.png". The file in "sub" is absent because the
    // listing does not descend.
    std::vector<std::string> expected = {root + "/Progress/Photo1.png", root + "/Progress/Photo10.png",
                                         root + "/Progress/Photo2.png"};
    EXPECT_EQ(folder.ListFiles(root + "/Progress"), expected);
    // A trailing slash must not end up doubled in the returned paths.
    EXPECT_EQ(folder.ListFiles(root + "/Progress/"), expected);
    EXPECT_TRUE(folder.ListFiles(root + "/Undo").empty());

    using Entry = std::pair<std::string, uintmax_t>;
    // Unlike ListFiles, this descends into folders and gives paths relative to the root, with
    // sizes. Each photo holds its own name as contents, hence 10 bytes for "Photo1.png" and 11 for
    // "Photo10.png".
    EXPECT_EQ(folder.AllFiles(), (std::vector<Entry>{{"Progress/Photo1.png", 10},
                                                     {"Progress/Photo10.png", 11},
                                                     {"Progress/Photo2.png", 10},
                                                     {"Progress/sub/inner.png", 3}}));

    EXPECT_TRUE(folder.DeleteFolder(root + "/Progress"));
    EXPECT_FALSE(folder.Exists(root + "/Progress"));
    EXPECT_TRUE(folder.AllFiles().empty());
    EXPECT_FALSE(folder.DeleteFolder(root + "/Progress"));
}

// Holds the file size limit low for one write; it binds root as well, so it is a reliable way to make
// a write fail halfway.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous);
        // Going over the limit raises SIGXFSZ, which by default ends the process. It has to be
        // ignored before the limit drops, so that the write fails with an error instead.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous;
        // Only the soft limit is lowered. A process may raise that again up to its hard limit,
        // which the destructor relies on.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back before the handler does, so there is no moment with a low limit and
        // a deadly signal.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit previous{};
    void (*previousHandler)(int) = nullptr;
};

TEST_F(DataFolderTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
    folder.CreateFolder(root + "/Progress/Photo4.png");  // a folder where the file should go
    folder.Write(root + "/Progress/Photo4.png/keep.txt", Bytes("kept"));
    folder.Write(root + "/Progress/Photo3.png", Bytes("old colouring"));
    // 262,144 bytes against a limit of 4,096: the write can start but cannot finish.
    std::vector<uint8_t> large(256 * 1024, 'n');

    struct Case {
        std::string name;
        std::string path;
        bool limitFileSize;
    };
    Case cases[] = {
        {"the disk refuses the bytes", root + "/Progress/Photo3.png", true},
        {"the target is a folder", root + "/Progress/Photo4.png", false},
        {"the parent folder is missing", root + "/Undo/Photo0.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto before = Snapshot();
        bool written;
        {
            // The block ends the limit straight after the write, before the test framework or
            // Snapshot touches a file. In the other two cases the optional stays empty and no
            // limit is set.
            std::optional<FileSizeLimit> limit;
            if (c.limitFileSize) limit.emplace(4096);
            written = folder.Write(c.path, large);
        }
        EXPECT_FALSE(written);
        // Snapshot includes hidden files, so a leftover temporary file would show up as an extra
        // key.
        EXPECT_EQ(Snapshot(), before);
    }
}

// What a kill between a write's temporary file and its rename leaves is removed when the folder opens.
TEST_F(DataFolderTest, OpeningRemovesTheTemporaryFilesOfInterruptedWrites) {
    folder.CreateFolder(root + "/Progress");
    folder.Write(root + "/Progress/Photo3.png", Bytes("colouring"));
    // One stray lies in the root and one in a subfolder, so the clean-up has to descend. Each
    // stream is a temporary object that closes at the end of its statement, which puts the text on
    // disk before the folder is reopened.
    for (const char* stray : {"/.write-a1B2c3", "/Progress/.write-XyZ123"})
        std::ofstream(root + stray) << "half a picture";
    // A leading dot alone must not get a file removed.
    std::ofstream(root + "/.hidden") << "not ours";
    DataFolder reopened(scratch / "data");
    EXPECT_EQ(Snapshot(), (std::map<std::string, std::string>{{"data", "<folder>"},
                                                              {"data/.hidden", "not ours"},
                                                              {"data/Progress", "<folder>"},
                                                              {"data/Progress/Photo3.png", "colouring"}}));
}

TEST_F(DataFolderTest, RefusesPathsOutsideTheRoot) {
    fs::create_directory(scratch / "data2");
    std::ofstream(scratch / "outside.txt") << "outside";
    std::ofstream(scratch / "data2" / "x.png") << "sibling";
    folder.CreateFolder(root + "/Progress");
    folder.Write(root + "/Progress/Photo1.png", Bytes("inside"));
    auto before = Snapshot();

    // The first two begin with the root's own text, so comparing prefixes is not enough: the ".."
    // parts have to be resolved first.
    std::string escapes[] = {
        root + "/../outside.txt",
        root + "/Progress/../../outside.txt",
        (scratch / "outside.txt").string(),
        (scratch / "data2" / "x.png").string(),  // shares the root's name as a prefix
        (scratch / "data2").string(),
        "Progress/Photo1.png",  // relative
        "../outside.txt",
        "",
    };
    for (const std::string& path : escapes) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(folder.Exists(path));
        EXPECT_FALSE(folder.FileExists(path));
        EXPECT_FALSE(folder.FolderExists(path));
        EXPECT_FALSE(folder.Read(path));
        EXPECT_FALSE(folder.Write(path, Bytes("evil")));
        // Copy is tried with the outside path at either end while the other end is a valid path
        // inside the root, so neither side's check can stand in for the other's.
        EXPECT_FALSE(folder.Copy(root + "/Progress/Photo1.png", path));
        EXPECT_FALSE(folder.Copy(path, root + "/Progress/Stolen.png"));
        EXPECT_FALSE(folder.Delete(path));
        // The suffix turns the empty path into "/new", which is outside the root too.
        EXPECT_FALSE(folder.CreateFolder(path + "/new"));
        EXPECT_FALSE(folder.DeleteFolder(path));
        EXPECT_TRUE(folder.ListFiles(path).empty());
    }
    EXPECT_EQ(Snapshot(), before);
}

TEST(DataFolderRoot, FollowsXdgDataHomeElseHome) {
    std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    // The value is copied because setenv and unsetenv may invalidate what getenv returned.
    // Afterwards savedXdg serves only to tell whether the variable was set, so that an unset one
    // is unset again and not left empty.
    std::string savedXdgValue = savedXdg ? savedXdg : "";

    struct Case {
        const char* xdg;  // nullptr: unset
        fs::path expected;
    };
    setenv("HOME", "/home/painter", 1);
    // The XDG rules call for absolute paths, so a relative value is treated like an unset one and
    // the path under HOME is used.
    for (Case c : {Case{"/data/xdg", "/data/xdg/tinta"}, Case{nullptr, "/home/painter/.local/share/tinta"},
                   Case{"relative/xdg", "/home/painter/.local/share/tinta"}}) {
        SCOPED_TRACE(c.xdg ? c.xdg : "unset");
        if (c.xdg) {
            setenv("XDG_DATA_HOME", c.xdg, 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        EXPECT_EQ(DataFolder::DefaultRoot(), c.expected);
    }

    setenv("HOME", savedHome.c_str(), 1);
    if (savedXdg) {
        setenv("XDG_DATA_HOME", savedXdgValue.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

}  // namespace
}  // namespace tinta
