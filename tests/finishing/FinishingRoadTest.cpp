#include <gtest/gtest.h>

#include "FinishingFixture.h"

namespace tinta::testing {
namespace {

// A picture coloured on the paint screen and finished twice: each round trip through the filters and
// share screens adds a work, its unfiltered colouring and a share copy of the work.
TEST_F(FinishingTest, FinishingTwiceFromThePaintScreenAddsTwoWorks) {
    StartApp();
    engine->Prefs().SetString(keys::ShowTutorial, keys::Marker);  // the tutorial has been seen
    ToMainScene();
    InstallSoftwareRenderer(*engine);
    Steps("tap PaintsBoxes3\nwait 1\ntap-uv 0.3 0.3\nwait 0.5\ntap ShareButton\nwait 0.5");
    ASSERT_EQ(Screens().ActiveScreen(), screens::Filters);
    Steps("tap Filter1\nframes 1\ntap ShareButton\nwait 0.4");
    ASSERT_EQ(Screens().ActiveScreen(), screens::Share);

    Steps("tap BackButton\nframes 1\ntap BackButton\nwait 1");
    ASSERT_EQ(Screens().ActiveScreen(), screens::Paint);
    Steps("tap ShareButton\nwait 0.5\ntap ShareButton\nwait 0.4");
    ASSERT_EQ(Screens().ActiveScreen(), screens::Share);

    DataFolder& data = engine->Data();
    for (int work = 0; work < 2; ++work) {
        SCOPED_TRACE("work " + std::to_string(work));
        EXPECT_TRUE(data.FileExists(stored::FinishedForLoadingPath(data, 3, work)));
        const auto finished = data.Read(stored::FinishedPath(data, 3, work));
        ASSERT_TRUE(finished.has_value());
        EXPECT_EQ(data.Read(stored::ImagesForSharingPath(data, 5001 + work)), finished);
    }
    // The filter chosen on the first visit stays chosen, and the colouring did not change.
    EXPECT_TRUE(StoredPixels(stored::FinishedPath(data, 3, 0)) ==
                StoredPixels(stored::FinishedPath(data, 3, 1)));
    EXPECT_FALSE(StoredPixels(stored::FinishedPath(data, 3, 0)) ==
                 StoredPixels(stored::FinishedForLoadingPath(data, 3, 0)))
        << "the work carries the paper overlay";
}

}  // namespace
}  // namespace tinta::testing
