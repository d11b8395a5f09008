// The time-lapse button of the share screen and of My works: the replay shows at once over the screen,
// a tap stops it, and the file it makes lands in the data folder with a toast.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "TimeLapseFixture.h"
#include "core/StoredKeys.h"
#include "timelapse/TimeLapsePlayer.h"

namespace tinta::testing {
namespace {

class TimeLapseButton : public TimeLapseSession {
protected:
    bool Playing() { return engine->Scenes().Find(TimeLapsePlayer::ViewName) != nullptr; }
    // Runs frames until the toast of the written file shows, for at most ten seconds of real time.
    bool ToastedSaved() {
        for (int i = 0; i < 1000; ++i) {
            runner->Frames(1);
            if (std::any_of(host->calls.begin(), host->calls.end(), [](const std::string& call) {
                    return call.find(TimeLapsePlayer::SavedToast) != std::string::npos;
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
    EXPECT_TRUE(engine->Data().FileExists(stored::TimeLapsePath(engine->Data(), 3)));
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
