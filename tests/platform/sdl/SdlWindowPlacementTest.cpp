/*
 * Checks three separate pieces of window placement without opening a window: computing a first
 * 9:16 rectangle, judging whether a remembered one can be reused, and storing one. Rectangles are
 * plain x, y, width and height numbers, and storage is an in-memory preferences object, so no test
 * here depends on the real desktop.
 */
#include <gtest/gtest.h>

#include "platform/io/Preferences.h"
#include "platform/sdl/SdlWindowPlacement.h"

namespace tinta {
namespace {

// The limiting side takes nine tenths of the usable area and the rest is centred: 740 high gives
// 666, then 666 × 9 / 16 rounds to 375, and x is (1366 - 375) / 2 = 495.
TEST(SdlWindowPlacement, FitsAPortraitToTheUsableArea) {
    struct Case {
        WindowRect usable;
        WindowRect expected;
    };
    const Case cases[] = {
        {{0, 0, 1366, 740}, {495, 37, 375, 666}},        // a laptop above a 28-point panel
        {{0, 27, 1920, 1053}, {693, 79, 533, 948}},      // full HD below a top bar
        {{1920, 0, 1080, 1920}, {1974, 96, 972, 1728}},  // a portrait monitor right of the first
        {{0, 0, 600, 1280}, {30, 160, 540, 960}},        // narrower than 9:16: the width limits
    };
    for (const Case& c : cases) {
        const WindowRect w = SdlWindowPlacement::Fitted(c.usable);
        EXPECT_EQ(w.x, c.expected.x);
        EXPECT_EQ(w.y, c.expected.y);
        EXPECT_EQ(w.width, c.expected.width);
        EXPECT_EQ(w.height, c.expected.height);
        // The usable area stands in as the sole display, so a fresh window must pass the same test
        // as a restored one.
        EXPECT_TRUE(SdlWindowPlacement::Fits(w, {c.usable}));
    }
}

TEST(SdlWindowPlacement, RestoresOnlyWhatStillFitsADisplay) {
    const std::vector<WindowRect> displays = {{0, 0, 1366, 768}, {1366, 0, 1920, 1080}};
    EXPECT_TRUE(SdlWindowPlacement::Fits({1400, 100, 500, 900}, displays));
    EXPECT_FALSE(SdlWindowPlacement::Fits({1000, 100, 500, 900}, displays)) << "across two displays";
    EXPECT_FALSE(SdlWindowPlacement::Fits({100, 100, 540, 960}, {displays[0]})) << "taller than the screen";
    EXPECT_FALSE(SdlWindowPlacement::Fits({-30, 0, 400, 700}, displays)) << "partly off screen";
    // This rectangle lies wholly inside the first display, so its size alone must refuse it.
    EXPECT_FALSE(SdlWindowPlacement::Fits({0, 0, 100, 200}, displays)) << "too small to use";
}

TEST(SdlWindowPlacement, RemembersThePlacementInThePreferences) {
    auto prefs = MakeMemoryPreferences();
    EXPECT_FALSE(SdlWindowPlacement::Load(*prefs));
    SdlWindowPlacement::Save(*prefs, {12, 34, 400, 711});
    const auto stored = SdlWindowPlacement::Load(*prefs);
    // The assertion stops the test here, because the lines below dereference the loaded value.
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->x, 12);
    EXPECT_EQ(stored->y, 34);
    EXPECT_EQ(stored->width, 400);
    EXPECT_EQ(stored->height, 711);
}

}  // namespace
}  // namespace tinta
