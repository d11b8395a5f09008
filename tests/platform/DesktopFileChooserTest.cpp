// The desktop's file chooser as a program of its own: what it prints is the chosen file, a cancel is
// an empty answer, and a machine without one says so at once.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "platform/io/DesktopFileChooser.h"

namespace tinta {
namespace {

class DesktopFileChooserTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        bin = std::filesystem::temp_directory_path() / ("tinta-chooser-" + std::to_string(rd()));
        std::filesystem::create_directories(bin);
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
        setenv("PATH", bin.c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", savedPath.c_str(), 1);
        std::filesystem::remove_all(bin);
    }
    // A stand-in for a chooser program: a shell script of that name on the PATH.
    void Install(const std::string& name, const std::string& body) {
        const std::filesystem::path script = bin / name;
        std::ofstream(script) << "#!/bin/sh\n" << body << "\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }
    static std::optional<std::string> Answer(DesktopFileChooser& chooser) {
        for (int i = 0; i < 500; ++i) {
            if (auto answer = chooser.Take()) return answer;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::nullopt;
    }

    std::filesystem::path bin;
    std::string savedPath;
};

TEST_F(DesktopFileChooserTest, TheChosenPathComesBackAndACancelIsEmpty) {
    Install("zenity", "echo \"/home/someone/my drawing.png\"");
    DesktopFileChooser chooser;
    ASSERT_TRUE(chooser.Start("Add a picture; rm -rf ~"));
    EXPECT_FALSE(chooser.Start("again")) << "one chooser at a time";
    EXPECT_EQ(Answer(chooser), "/home/someone/my drawing.png");

    Install("zenity", "exit 1");
    ASSERT_TRUE(chooser.Start("Add a picture"));
    EXPECT_EQ(Answer(chooser), "");
}

TEST_F(DesktopFileChooserTest, KdeChooserStandsInAndNoChooserIsSaidAtOnce) {
    DesktopFileChooser chooser;
    EXPECT_FALSE(chooser.Start("Add a picture"));
    Install("kdialog", "echo /tmp/a.svg");
    ASSERT_TRUE(chooser.Start("Add a picture"));
    EXPECT_EQ(Answer(chooser), "/tmp/a.svg");
}

}  // namespace
}  // namespace tinta
