// The program in a real window under Xvfb, with no window manager: the test plays the user (XTEST
// clicks) and the window manager (sizes, the close request). What the window shows is compared with
// the same app run in-process on the virtual clock, which also tells where its objects are.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <thread>

#include "app/App.h"
#include "core/StoredKeys.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Preferences.h"
#if TINTA_IMPORT
#include "imports/ImportFiles.h"
#include "imports/ImportPreviewDialog.h"
#endif
#include "window/AppModel.h"
#include "window/AppProcess.h"
#include "window/XSession.h"

namespace tinta::testing {
namespace {

#ifdef TINTA_SANITIZED
// The sanitizers make every frame several times slower, and the loader counts frames.
constexpr double LibraryWithinSeconds = 12;
#else
constexpr double LibraryWithinSeconds = 7;  // from the start, with no input
#endif
constexpr int ScreenWidth = 1366;  // a common laptop screen
constexpr int ScreenHeight = 768;

double Seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Share of pixels that differ visibly between two frames of the same size, in the rows from firstRow
// up to endRow (bottom-up; -1: the top); 1 for different sizes.
double DifferingShare(const DecodedImage& a, const DecodedImage& b, int firstRow = 0, int endRow = -1) {
    if (a.width != b.width || a.height != b.height || a.width == 0) return 1;
    if (endRow < 0) endRow = a.height;
    size_t differing = 0;
    const size_t first = static_cast<size_t>(a.width) * firstRow;
    const size_t pixels = static_cast<size_t>(a.width) * (endRow - firstRow);
    for (size_t i = first; i < first + pixels; ++i)
        for (int c = 0; c < 3; ++c)
            if (std::abs(a.bytes[i * a.channels + c] - b.bytes[i * b.channels + c]) > 40) {
                ++differing;
                break;
            }
    return static_cast<double>(differing) / pixels;
}

class WindowTest : public ::testing::Test {
protected:
    // The X screen a test runs on.
    virtual WindowGeometry Screen() const { return {0, 0, ScreenWidth, ScreenHeight}; }

    void SetUp() override {
        x = std::make_unique<XSession>(Screen().width, Screen().height);
        if (!x->Ready()) GTEST_SKIP() << "no X server for the window tests: " << x->Reason();
        std::random_device rd;
        home = std::filesystem::temp_directory_path() / ("tinta-window-" + std::to_string(rd()));
        std::filesystem::create_directories(home);
    }
    void TearDown() override {
        std::error_code ec;
        if (!home.empty()) std::filesystem::remove_all(home, ec);
    }

    std::filesystem::path DataDir() const { return home / "data" / "tinta"; }

    // Waits until `seconds` have passed since `since`.
    static void SleepUntil(double since, double seconds) {
        const double left = since + seconds - Seconds();
        if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
    }
    // A click in the window at a point of the app's screen (pixels, origin bottom-left).
    void ClickAt(unsigned long window, int windowHeight, float x_, float y_) {
        x->Click(window, static_cast<int>(x_), windowHeight - static_cast<int>(y_));
    }

    std::unique_ptr<XSession> x;
    std::filesystem::path home;
};

TEST_F(WindowTest, LibraryAppearsWithoutInputAndTheWheelScrollsIt) {
    const double start = Seconds();
    AppProcess app(x->DisplayName(), home, {});
    ASSERT_TRUE(app.Started());
    const unsigned long window = x->WaitForWindow("Tinta", 5);
    ASSERT_NE(window, 0u) << "no window within 5 s";
    std::cout << "window mapped " << Seconds() - start << " s after the start\n";
    std::vector<std::pair<double, DecodedImage>> shots;
    while (Seconds() - start < LibraryWithinSeconds) {
        shots.emplace_back(Seconds() - start, x->Screenshot(window));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    const WindowGeometry g = x->Geometry(window);
    AppModel model(g.width, g.height, home / "model");
    std::string error;
    ASSERT_TRUE(model.Step("wait 6", error)) << error;
    const DecodedImage library = model.Frame();
    double shownAt = -1;
    for (const auto& [at, shot] : shots)
        if (DifferingShare(shot, library) < 0.01) {
            shownAt = at;
            break;
        }
    ASSERT_GE(shownAt, 0) << "the library is not on screen within " << LibraryWithinSeconds << " s";
    std::cout << "library on screen " << shownAt << " s after the start\n";

    // Three notches towards the user over the list, in the window and in the model.
    const int cx = g.width / 2, cy = g.height / 2;
    ASSERT_TRUE(
        model.Step("wheel " + std::to_string(cx) + " " + std::to_string(g.height - cy) + " -3", error));
    ASSERT_TRUE(model.Step("wait 3", error)) << error;
    const DecodedImage scrolled = model.Frame();
    ASSERT_GT(DifferingShare(library, scrolled), 0.1) << "the model's list did not move";
    SleepUntil(start, LibraryWithinSeconds);
    const double turned = Seconds();
    x->Wheel(window, cx, cy, -3);
    SleepUntil(turned, 3);
    EXPECT_LT(DifferingShare(x->Screenshot(window), scrolled), 0.01) << "the window's list is elsewhere";
}

TEST_F(WindowTest, OpensFittedToTheScreenWithItsIconAndReopensWhereTheUserLeftIt) {
    unsigned long window = 0;
    {
        AppProcess app(x->DisplayName(), home, {});
        window = x->WaitForWindow("Tinta", 5);
        ASSERT_NE(window, 0u);
        const WindowGeometry g = x->Geometry(window);
        // 9:16 at 90 % of the usable height (the whole screen here: no panels without a window manager).
        EXPECT_EQ(g.height, 691);
        EXPECT_EQ(g.width, 389);
        EXPECT_EQ(g.x, (ScreenWidth - g.width) / 2);
        EXPECT_EQ(g.y, (ScreenHeight - g.height) / 2);
        const WindowGeometry icon = x->IconSize(window);
        EXPECT_EQ(icon.width, 512) << "the logo is the window's icon";
        EXPECT_EQ(icon.height, 512);
        ASSERT_TRUE(x->MoveResize(window, {100, 20, 420, 700}, 3));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        x->RequestClose(window);
        ASSERT_EQ(app.WaitForExit(10), 0);
    }
    AppProcess again(x->DisplayName(), home, {});
    window = x->WaitForWindow("Tinta", 5);
    ASSERT_NE(window, 0u);
    const WindowGeometry g = x->Geometry(window);
    EXPECT_EQ(g.x, 100);
    EXPECT_EQ(g.y, 20);
    EXPECT_EQ(g.width, 420);
    EXPECT_EQ(g.height, 700);
}

std::optional<DecodedImage> ReadPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return DecodePng(bytes);
}

// A user's session in the window, the same input given to the model on a data folder of its own:
// both start with the tutorial seen and the library up.
class WindowSessionTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        for (const auto& folder : {DataDir(), home / "model"}) {
            std::filesystem::create_directories(folder);
            if (TutorialSeen() || PaintStepsDone()) {
                auto prefs = MakeSqlitePreferences(folder / PreferencesFileName);
                if (TutorialSeen()) prefs->SetString(keys::ShowTutorial, keys::Marker);
                for (int step = 1; step <= 6 && PaintStepsDone(); ++step)
                    prefs->SetInt(stored::KorakKey(step), 1);
            }
        }
        // The model shares into a folder of the test, never into the user's pictures.
        setenv("XDG_PICTURES_DIR", (home / "model-pictures").c_str(), 1);
        start = Seconds();
        app = std::make_unique<AppProcess>(x->DisplayName(), home, std::vector<std::string>{});
        window = x->WaitForWindow("Tinta", 5);
        ASSERT_NE(window, 0u);
        size = x->Geometry(window);
        model = std::make_unique<AppModel>(size.width, size.height, home / "model");
        ASSERT_TRUE(model->Step("wait 6.5", error)) << error;
        SleepUntil(start, LibraryWithinSeconds + 0.5);
    }
    void TearDown() override {
        unsetenv("XDG_PICTURES_DIR");
        model.reset();
        app.reset();
        WindowTest::TearDown();
    }

    // Most sessions come after the paint tutorial.
    virtual bool TutorialSeen() const { return true; }
    // The paint screen's tutorial steps are stored as done, so nothing on it moves by itself.
    virtual bool PaintStepsDone() const { return false; }

    // A tap on the model's object `name` (or at a point of it, 0 … 1 from its bottom-left), then
    // `seconds` in both.
    void Tap(const std::string& name, float u = 0.5f, float v = 0.5f, double seconds = 1) {
        const auto r = model->RectOf(name);
        ASSERT_TRUE(r) << "no " << name << " in the model";
        const float px = r->x + r->width * u, py = r->y + r->height * v;
        if (quickClicks)
            x->QuickClick(window, static_cast<int>(px), size.height - static_cast<int>(py));
        else
            ClickAt(window, size.height, px, py);
        const double clicked = Seconds();
        ASSERT_TRUE(model->Step("tap-at " + std::to_string(px) + " " + std::to_string(py), error)) << error;
        ASSERT_TRUE(model->Step("wait " + std::to_string(seconds), error)) << error;
        SleepUntil(clicked, seconds);
    }

    bool quickClicks = false;  // Tap sends the press and release at once
    double start = 0;
    std::unique_ptr<AppProcess> app;
    unsigned long window = 0;
    WindowGeometry size;
    std::unique_ptr<AppModel> model;
    std::string error;
};

TEST_F(WindowSessionTest, ClosingThroughTheWindowManagerSavesTheColouring) {
    Tap("PaintsBoxes3", 0.5f, 0.5f, 1.5);
    Tap("PaintPlaneCol", 0.3f, 0.3f, 0.5);
    ASSERT_TRUE(model->Step("background", error)) << error;
    x->RequestClose(window);
    ASSERT_EQ(app->WaitForExit(10), 0) << "the close request does not end the program";

    const tinta::DataFolder windowData(DataDir()), modelData(home / "model");
    const auto saved = ReadPng(stored::ProgressPath(windowData, 3));
    const auto expected = ReadPng(stored::ProgressPath(modelData, 3));
    const auto lineArt = ReadPng(stored::OriginalPath(modelData, 3));
    ASSERT_TRUE(saved) << "no colouring saved";
    ASSERT_TRUE(expected && lineArt);
    EXPECT_NE(expected->bytes, lineArt->bytes) << "the tap filled nothing";
    EXPECT_TRUE(saved->bytes == expected->bytes) << "the window saved another colouring than the app's";
}

TEST_F(WindowSessionTest, ShareSavesACopyInThePicturesFolder) {
    Tap("PaintsBoxes3", 0.5f, 0.5f, 1.5);
    Tap("PaintPlaneCol", 0.3f, 0.3f, 0.5);
    Tap("ShareButton");  // paint screen: finish
    Tap("ShareButton");  // filters screen: no filter
    Tap("DefaultShareButton", 0.5f, 0.5f, 0.5);
    const auto files = [](const std::filesystem::path& folder) {
        std::vector<std::filesystem::path> found;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(folder / "Tinta", ec))
            found.push_back(e.path());
        return found;
    };
    const auto saved = files(home / "Pictures");  // the window's XDG_PICTURES_DIR
    const auto expected = files(home / "model-pictures");
    ASSERT_EQ(expected.size(), 1u) << "the model saved no copy";
    ASSERT_EQ(saved.size(), 1u) << "the window saved no copy in its pictures folder";
    EXPECT_EQ(saved[0].filename().string().rfind("picture-3_", 0), 0u) << saved[0];
    const auto copy = ReadPng(saved[0]), modelCopy = ReadPng(expected[0]);
    ASSERT_TRUE(copy && modelCopy);
    EXPECT_TRUE(copy->bytes == modelCopy->bytes) << "another picture than the app's";

    // The toast with the path is drawn by the window alone; it goes after its time with no input, so
    // the idle window wakes for it.
    EXPECT_GT(DifferingShare(x->Screenshot(window), model->Frame()), 0.01) << "no toast in the window";
    const double shared = Seconds();
    ASSERT_TRUE(model->Step("wait 3", error)) << error;
    SleepUntil(shared, 3);
    EXPECT_LT(DifferingShare(x->Screenshot(window), model->Frame()), 0.01) << "the toast stays";
}

class WindowPaintTest : public WindowSessionTest {
protected:
    bool PaintStepsDone() const override { return true; }
};

TEST_F(WindowPaintTest, ZoomedInTheMouseDragsThePictureAsFarAsItMoves) {
    Tap("PaintsBoxes3", 0.5f, 0.5f, 1.5);
    const auto plane = model->RectOf("PaintPlaneCol");
    ASSERT_TRUE(plane);
    const int cx = static_cast<int>(plane->x + plane->width / 2);
    const int cy = static_cast<int>(plane->y + plane->height / 2);
    x->Wheel(window, cx, size.height - cy, 8);
    ASSERT_TRUE(model->Step("wheel " + std::to_string(cx) + " " + std::to_string(cy) + " 8", error)) << error;
    ASSERT_TRUE(model->Step("wait 0.5", error)) << error;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto zoomed = model->RectOf("PaintPlaneCol");
    ASSERT_TRUE(zoomed);
    ASSERT_GT(zoomed->width, plane->width * 2) << "the wheel did not zoom in";

    const int dx = 60, dy = -40;  // screen pixels, y up
    x->Drag(window, cx, size.height - cy, cx + dx, size.height - (cy + dy), 0.4);
    ASSERT_TRUE(model->Step("pointer mouse", error)) << error;
    ASSERT_TRUE(model->Step("drag " + std::to_string(cx) + " " + std::to_string(cy) + " " +
                                std::to_string(cx + dx) + " " + std::to_string(cy + dy) + " 0.4",
                            error))
        << error;
    ASSERT_TRUE(model->Step("wait 0.5", error)) << error;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto dragged = model->RectOf("PaintPlaneCol");
    ASSERT_TRUE(dragged);
    EXPECT_NEAR(dragged->x - zoomed->x, dx, 0.01) << "the picture moved otherwise than the pointer";
    EXPECT_NEAR(dragged->y - zoomed->y, dy, 0.01) << "the picture moved otherwise than the pointer";
    EXPECT_LT(DifferingShare(x->Screenshot(window), model->Frame()), 0.01)
        << "the window's picture is elsewhere than the app's";
}

TEST_F(WindowPaintTest, AClickPolledWithItsReleaseInOneFrameStillCounts) {
    quickClicks = true;
    Tap("PaintsBoxes3", 0.5f, 0.5f, 1.5);
    const DecodedImage opened = x->Screenshot(window);
    ASSERT_LT(DifferingShare(opened, model->Frame()), 0.01) << "the click did not open the picture";
    Tap("PaintPlaneCol", 0.3f, 0.3f, 0.5);
    const DecodedImage filled = x->Screenshot(window);
    EXPECT_GT(DifferingShare(filled, opened), 0) << "the click filled nothing";
    EXPECT_LT(DifferingShare(filled, model->Frame()), 0.01) << "the window filled otherwise than the app";
}

// A first visit with only a mouse: the tutorial's caption says what the mouse does.
class WindowTutorialTest : public WindowSessionTest {
protected:
    bool TutorialSeen() const override { return false; }
};

TEST_F(WindowTutorialTest, TheFirstCaptionSpeaksOfTheMouse) {
    ASSERT_TRUE(model->Step("pointer mouse", error)) << error;
    Tap("PaintsBoxes3", 0.5f, 0.5f, 2.5);
    const DecodedImage shown = x->Screenshot(window);
    // The caption hangs below the header; no hint moves in that band.
    const int bottom = size.height * 73 / 100, top = size.height * 83 / 100;
    EXPECT_LT(DifferingShare(shown, model->Frame(), bottom, top), 0.01)
        << "the window's caption is not the mouse wording";
    // A finger in the model brings the touch wording: the band then differs, so it was the words.
    ASSERT_TRUE(model->Step("pointer finger", error)) << error;
    ASSERT_TRUE(model->Step("tap-at 5 5", error)) << error;
    ASSERT_TRUE(model->Step("wait 0.5", error)) << error;
    EXPECT_GT(DifferingShare(shown, model->Frame(), bottom, top), 0.02);
}

#if TINTA_IMPORT
// A picture handed over on the command line: once the library is up the window shows its preview,
// and "Colour it" keeps the same line art the app keeps.
TEST_F(WindowTest, APictureNamedByImportIsKeptWithTheLineArtTheAppMakes) {
    const std::filesystem::path picture = home / "drawing.png";
    {
        const std::vector<uint8_t> png = DrawingPng();
        std::ofstream(picture, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    for (const auto& folder : {DataDir(), home / "model"}) {
        std::filesystem::create_directories(folder);
        MakeSqlitePreferences(folder / PreferencesFileName)->SetString(keys::ShowTutorial, keys::Marker);
    }
    const double start = Seconds();
    AppProcess app(x->DisplayName(), home, {"--import", picture.string()});
    const unsigned long window = x->WaitForWindow("Tinta", 5);
    ASSERT_NE(window, 0u);
    const WindowGeometry size = x->Geometry(window);
    AppModel model(size.width, size.height, home / "model");
    std::string error;
    ASSERT_TRUE(model.Step("wait 6.5", error)) << error;
    ASSERT_TRUE(model.Step("import " + picture.string(), error)) << error;
    ASSERT_TRUE(model.Step("wait 0.5", error)) << error;
    SleepUntil(start, LibraryWithinSeconds + 1);
    EXPECT_LT(DifferingShare(x->Screenshot(window), model.Frame()), 0.01) << "the window shows no preview";

    const auto yes = model.RectOf(ImportPreviewDialog::YesButtonName);
    ASSERT_TRUE(yes) << "no preview in the model";
    const float px = yes->x + yes->width / 2, py = yes->y + yes->height / 2;
    ClickAt(window, size.height, px, py);
    const double clicked = Seconds();
    ASSERT_TRUE(model.Step("tap-at " + std::to_string(px) + " " + std::to_string(py), error)) << error;
    SleepUntil(clicked, 1.5);
    x->RequestClose(window);
    ASSERT_EQ(app.WaitForExit(10), 0);

    const tinta::DataFolder windowData(DataDir()), modelData(home / "model");
    const auto kept = ReadPng(stored::MyPicturePath(windowData, 30));
    const auto expected = ReadPng(stored::MyPicturePath(modelData, 30));
    ASSERT_TRUE(expected) << "the model kept no picture";
    ASSERT_TRUE(kept) << "the window kept no picture";
    EXPECT_TRUE(kept->bytes == expected->bytes) << "the window kept other line art than the app";
}
#endif

// A screen large enough for every window size these tests give; the library up in the window and in
// its model before the test acts.
class WindowSizesTest : public WindowTest {
protected:
    WindowGeometry Screen() const override { return {0, 0, 1400, 1050}; }

    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        const double start = Seconds();
        app = std::make_unique<AppProcess>(x->DisplayName(), home, std::vector<std::string>{});
        window = x->WaitForWindow("Tinta", 5);
        ASSERT_NE(window, 0u);
        const WindowGeometry opened = x->Geometry(window);
        model = std::make_unique<AppModel>(opened.width, opened.height, home / "model");
        ASSERT_TRUE(model->Step("wait 6.5", error)) << error;
        SleepUntil(start, LibraryWithinSeconds + 0.5);
    }
    void TearDown() override {
        model.reset();
        app.reset();
        WindowTest::TearDown();
    }

    // The window manager gives the window a new size, and the model takes it too.
    void Resize(int width, int height) {
        ASSERT_TRUE(x->MoveResize(window, {0, 0, width, height}, 3));
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        model->Resize(width, height);
    }

    std::unique_ptr<AppProcess> app;
    unsigned long window = 0;
    std::unique_ptr<AppModel> model;
    std::string error;
};

// The window is resized by the window manager once the library is up. The window must show what the
// app shows after the same size change, and that must have every header button inside the window.
class WindowResizeTest : public WindowSizesTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(WindowResizeTest, EveryHeaderButtonStaysInsideTheWindow) {
    const auto [width, height] = GetParam();
    const auto header = model->RectOf("HeaderBar");
    ASSERT_TRUE(header);
    std::vector<std::string> buttons;
    for (const auto& [name, r] : model->Rects())
        if (name != "HeaderBar" && r.y >= header->y && r.y + r.height <= header->y + header->height + 1)
            buttons.push_back(name);
    ASSERT_FALSE(buttons.empty());

    Resize(width, height);
    EXPECT_LT(DifferingShare(x->Screenshot(window), model->Frame()), 0.01)
        << "the window does not show what the app shows at " << width << " x " << height;
    for (const std::string& name : buttons) {
        const ScreenRect r = *model->RectOf(name);
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= width && r.y + r.height <= height)
            << name << " at [" << r.x << ", " << r.y << ", " << r.width << ", " << r.height
            << "] is not inside " << width << " x " << height;
    }
}

// A landscape window shows the library in a centred column; the wheel scrolls it from the bars too.
TEST_F(WindowSizesTest, InALandscapeWindowTheWheelOverASideBarScrollsTheLibrary) {
    constexpr int height = 720;
    Resize(1280, height);
    const DecodedImage library = model->Frame();

    // Two notches towards the user over the left bar, beside the header (window y from the top).
    const int bx = 100, by = 40;
    const double turned = Seconds();
    x->Wheel(window, bx, by, -2);
    ASSERT_TRUE(
        model->Step("wheel " + std::to_string(bx) + " " + std::to_string(height - by) + " -2", error));
    ASSERT_TRUE(model->Step("wait 3", error)) << error;
    const DecodedImage scrolled = model->Frame();
    ASSERT_GT(DifferingShare(library, scrolled), 0.05) << "the model's list did not move";
    SleepUntil(turned, 3);
    EXPECT_LT(DifferingShare(x->Screenshot(window), scrolled), 0.01) << "the window's list is elsewhere";
}

std::string SizeName(const ::testing::TestParamInfo<std::pair<int, int>>& info) {
    return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
}

INSTANTIATE_TEST_SUITE_P(Landscape, WindowResizeTest, ::testing::Values(std::pair{1280, 720}), SizeName);
INSTANTIATE_TEST_SUITE_P(NarrowerThanNineBySixteen, WindowResizeTest, ::testing::Values(std::pair{420, 1000}),
                         SizeName);

}  // namespace
}  // namespace tinta::testing
