// The time-lapse button of the share screen and of My works: the replay shows at once over the screen,
// a tap stops it, and the file it makes lands beside the shared pictures with a toast.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "TimeLapseFixture.h"
#include "core/StoredKeys.h"
#include "timelapse/TimeLapsePlayer.h"

namespace tinta::testing {
namespace {

class TimeLapseButton : public TimeLapseSession {
protected:
    void SetUp() override {
        TimeLapseSession::SetUp();
        setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("XDG_PICTURES_DIR");
        std::error_code ec;
        std::filesystem::remove_all(pictures, ec);
        TimeLapseSession::TearDown();
    }
    // The time-lapse files the pictures folder holds.
    int SavedFiles() const {
        int count = 0;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(pictures / "Tinta", ec))
            count += entry.path().extension() == ".webp";
        return count;
    }
    const std::filesystem::path pictures =
        std::filesystem::temp_directory_path() / ("tinta-timelapse-pictures-" + std::to_string(::getpid()));
    bool Playing() { return engine->Scenes().Find(TimeLapsePlayer::ViewName) != nullptr; }
    // Runs frames until the toast of the written file shows, for at most ten seconds of real time.
    bool ToastedSaved() {
        for (int i = 0; i < 1000; ++i) {
            runner->Frames(1);
            if (std::any_of(host->calls.begin(), host->calls.end(), [](const std::string& call) {
                    return call.starts_with("toast:Time-lapse saved to ");
                }))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
};

TEST_F(TimeLapseButton, ShareScreenPlaysAtOnceStopsOnATapAndSavesTheFile) {
    Steps("tap PaintsBoxes3\nwait 1\ntap-uv 0.3 0.3\nwait 0.5\ntap-uv 0.7 0.7\nwait 0.5");
    Steps("tap ShareButton\nwait 0.5\ntap ShareButton\nwait 0.5");
    ASSERT_EQ(Screens().ActiveScreen(), screens::Share);
    Steps("tap TimeLapseButton");
    EXPECT_TRUE(Playing()) << "the replay shows on the frame after the tap";
    Steps("wait 1");
    EXPECT_TRUE(Playing());
    Steps("tap-at 270 100\nframes 1");
    EXPECT_FALSE(Playing()) << "a tap stops it";
    EXPECT_EQ(Screens().ActiveScreen(), screens::Share) << "the tap reaches no button under the replay";
    EXPECT_TRUE(ToastedSaved());
    EXPECT_EQ(SavedFiles(), 1);
    Steps("tap TimeLapseButton\nwait 14");
    EXPECT_FALSE(Playing()) << "it ends by itself after the finished work's hold";
}

TEST_F(TimeLapseButton, MyWorksOffersItOnTheWorksOfAPictureWithAJournal) {
    Steps(
        "tap PaintsBoxes3\nwait 1\ntap-uv 0.3 0.3\nwait 0.5\ntap ShareButton\nwait 0.5\ntap "
        "ShareButton\nwait 0.5");
    Steps("tap HomeButton\nwait 1");
    ToMainScene();
    Screens().EnableScreen(screens::MyWorks);
    Steps("frames 2\ntap TimeLapse-3/0");
    EXPECT_TRUE(Playing());
}

}  // namespace
}  // namespace tinta::testing
