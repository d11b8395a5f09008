// The program in a real window under Xvfb, with no window manager: the test plays the user (XTEST
// clicks) and the window manager (sizes, the close request). What the window shows is compared with
// the same app run in-process on the virtual clock, which also tells where its objects are.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <thread>

#include "window/AppModel.h"
#include "window/AppProcess.h"
#include "window/XSession.h"

namespace tinta::testing {
namespace {

constexpr int ScreenWidth = 1366;  // a common laptop screen
constexpr int ScreenHeight = 768;

double Seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Share of pixels that differ visibly between two frames of the same size; 1 for different sizes.
double DifferingShare(const DecodedImage& a, const DecodedImage& b) {
    if (a.width != b.width || a.height != b.height || a.width == 0) return 1;
    size_t differing = 0;
    const size_t pixels = static_cast<size_t>(a.width) * a.height;
    for (size_t i = 0; i < pixels; ++i)
        for (int c = 0; c < 3; ++c)
            if (std::abs(a.bytes[i * a.channels + c] - b.bytes[i * b.channels + c]) > 40) {
                ++differing;
                break;
            }
    return static_cast<double>(differing) / pixels;
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!x.Ready()) GTEST_SKIP() << "no X server for the window tests: " << x.Reason();
        std::random_device rd;
        home = std::filesystem::temp_directory_path() / ("tinta-window-" + std::to_string(rd()));
        std::filesystem::create_directories(home);
    }
    void TearDown() override {
        std::error_code ec;
        if (!home.empty()) std::filesystem::remove_all(home, ec);
    }

    std::filesystem::path DataFolder() const { return home / "data" / "tinta"; }

    // The app's frame at a size after `seconds` on the virtual clock, from a fresh data folder.
    DecodedImage ModelFrame(int width, int height, double seconds) {
        AppModel model(width, height, home / "model");
        std::string error;
        EXPECT_TRUE(model.Step("wait " + std::to_string(seconds), error)) << error;
        return model.Frame();
    }

    XSession x{ScreenWidth, ScreenHeight};
    std::filesystem::path home;
};

TEST_F(WindowTest, LibraryAppearsWithoutInput) {
    const double start = Seconds();
    AppProcess app(x.DisplayName(), home, {});
    ASSERT_TRUE(app.Started());
    const unsigned long window = x.WaitForWindow("Tinta", 5);
    ASSERT_NE(window, 0u) << "no window within 5 s";
    std::cout << "window mapped " << Seconds() - start << " s after the start\n";
    std::vector<std::pair<double, DecodedImage>> shots;
    while (Seconds() - start < 7) {
        shots.emplace_back(Seconds() - start, x.Screenshot(window));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    const WindowGeometry g = x.Geometry(window);
    const DecodedImage library = ModelFrame(g.width, g.height, 6);
    double shownAt = -1;
    for (const auto& [at, shot] : shots)
        if (DifferingShare(shot, library) < 0.01) {
            shownAt = at;
            break;
        }
    ASSERT_GE(shownAt, 0) << "the library is not on screen within 7 s";
    std::cout << "library on screen " << shownAt << " s after the start\n";
}

TEST_F(WindowTest, OpensFittedToTheScreenWithItsIconAndReopensWhereTheUserLeftIt) {
    unsigned long window = 0;
    {
        AppProcess app(x.DisplayName(), home, {});
        window = x.WaitForWindow("Tinta", 5);
        ASSERT_NE(window, 0u);
        const WindowGeometry g = x.Geometry(window);
        // 9:16 at 90 % of the usable height (the whole screen here: no panels without a window manager).
        EXPECT_EQ(g.height, 691);
        EXPECT_EQ(g.width, 389);
        EXPECT_EQ(g.x, (ScreenWidth - g.width) / 2);
        EXPECT_EQ(g.y, (ScreenHeight - g.height) / 2);
        const WindowGeometry icon = x.IconSize(window);
        EXPECT_EQ(icon.width, 512) << "the logo is the window's icon";
        EXPECT_EQ(icon.height, 512);
        ASSERT_TRUE(x.MoveResize(window, {100, 20, 420, 700}, 3));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        x.RequestClose(window);
        ASSERT_EQ(app.WaitForExit(10), 0);
    }
    AppProcess again(x.DisplayName(), home, {});
    window = x.WaitForWindow("Tinta", 5);
    ASSERT_NE(window, 0u);
    const WindowGeometry g = x.Geometry(window);
    EXPECT_EQ(g.x, 100);
    EXPECT_EQ(g.y, 20);
    EXPECT_EQ(g.width, 420);
    EXPECT_EQ(g.height, 700);
}

}  // namespace
}  // namespace tinta::testing
