/*
 * Checks the lookup of the user's pictures folder, the naming of saved pictures and the file URL
 * of a path. The parsing and URL tests work on text alone, while the others use temporary folders
 * on disk. The lookup test also changes environment variables, which belong to the whole process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "EngineFixture.h"
#include "platform/io/PictureExport.h"
#include "platform/io/XdgUserDirs.h"

namespace tinta {
namespace {

TEST(XdgUserDirs, ReadsThePicturesEntryOfTheUserDirsFile) {
    struct Case {
        const char* text;
        const char* expected;  // "" = no usable entry
    };
    // Names have to match whole: XDG_PICTURES_DIRX begins with the wanted key and $HOMEX with the
    // variable, yet neither counts.
    const Case cases[] = {
        {"# written by "
         "xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         "/home/ana/Bilder"},
        {"XDG_PICTURES_DIR=\"/srv/photos\"", "/srv/photos"},
        {"XDG_PICTURES_DIR=\"$HOME/\"", "/home/ana/"},
        {"XDG_PICTURES_DIR=\"$HOME\"", "/home/ana"},
        {"XDG_PICTURES_DIRX=\"$HOME/Other\"", ""},
        {"XDG_PICTURES_DIR=\"relative/path\"", ""},  // neither absolute nor below $HOME
        {"XDG_PICTURES_DIR=\"$HOMEX/x\"", ""},
        {"XDG_PICTURES_DIR=$HOME/Unquoted", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XdgUserDirs::FromUserDirsFile(c.text, "XDG_PICTURES_DIR", "/home/ana").string(), c.expected)
            << c.text;
}

TEST(XdgUserDirs, PicturesComeFromTheEnvironmentThenTheFileThenHome) {
    const char* userHome = std::getenv("HOME");
    // The text behind getenv's pointer may change with the setenv below, so it is copied first.
    const std::string savedHome = userHome ? userHome : "";
    const auto home = testing::MakeTempFolder("tinta-home");
    std::filesystem::create_directories(home / ".config");
    setenv("HOME", home.c_str(), 1);
    // Values from the machine that runs the test would otherwise lead the lookup away from the
    // temporary home.
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_PICTURES_DIR");
    // With neither variable nor file there is only the fallback. The steps below add one source at
    // a time, each ranking above those before it.
    EXPECT_EQ(XdgUserDirs::Pictures(), home / "Pictures");
    std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";
    EXPECT_EQ(XdgUserDirs::Pictures(), home / "Fotos");
    setenv("XDG_PICTURES_DIR", "/tmp/direct", 1);
    EXPECT_EQ(XdgUserDirs::Pictures(), "/tmp/direct");
    unsetenv("XDG_PICTURES_DIR");
    setenv("HOME", savedHome.c_str(), 1);
    std::error_code ec;
    // With an error code remove_all reports a failure instead of throwing, so a failed cleanup
    // does not fail the test.
    std::filesystem::remove_all(home, ec);
}

TEST(PictureExport, NamesByPictureAndTimeAndNeverOverwrites) {
    const auto folder = testing::MakeTempFolder("tinta-export") / "Tinta";
    const std::vector<uint8_t> png{1, 2, 3};
    const std::time_t when = 1'800'000'000;
    std::tm local{};
    // File names carry local time, so the expected stamp is converted the same way and holds in
    // any time zone.
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    const std::string base = std::string("picture-7_") + stamp;
    EXPECT_EQ(PictureExport::Save(folder, "picture-7", png, when), folder / (base + ".png"));
    // The same picture in the same second would get the same name, so a number goes before the
    // extension.
    EXPECT_EQ(PictureExport::Save(folder, "picture-7", png, when), folder / (base + "-2.png"));
    // A search from position 0 backwards can match only at the start, so a result of 0 means the
    // name begins with the prefix.
    EXPECT_EQ(PictureExport::Save(folder, "../../etc/x", png, when).filename().string().rfind("picture_", 0),
              0u)
        << "a stem that is no plain name is not used";
    // The saves above have created this folder, so the file can be placed in it.
    std::ofstream(folder / "blocker") << "a file where a folder should be";
    EXPECT_TRUE(PictureExport::Save(folder / "blocker" / "b", "p", png, when).empty())
        << "no folder can be made";
    std::error_code ec;
    std::filesystem::remove_all(folder.parent_path(), ec);
}

TEST(PictureExport, FileUrlEncodesWhatUrlsReserve) {
    EXPECT_EQ(PictureExport::FileUrl("/home/ana/Bilder/Tinta"), "file:///home/ana/Bilder/Tinta");
    EXPECT_EQ(PictureExport::FileUrl("/home/ana/My Pictures/#1?"), "file:///home/ana/My%20Pictures/%231%3F");
    // The letter ę is two bytes in UTF-8, C4 and 99, and each byte is escaped by itself.
    EXPECT_EQ(PictureExport::FileUrl("/home/ana/Zdjęcia"), "file:///home/ana/Zdj%C4%99cia");
}

}  // namespace
}  // namespace tinta
