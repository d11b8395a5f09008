/*
 * Proves that the colour vision preview changes what is seen and not what is saved. The same
 * colouring session runs twice on an empty data folder, once with normal vision and once with the
 * preview on, and each run hands back its screen pixels and its saved files. The screens must
 * differ while the files must match byte for byte.
 */
#include <filesystem>
#include <fstream>
#include <map>

#include "core/StoredKeys.h"
#include "paintscreen/PaintScreenFixture.h"
#include "platform/render/SoftwareRenderer.h"

namespace tinta::testing {
namespace {

// Every file of the data folder but the preferences, by path, with its bytes.
std::map<std::string, std::string> DataFiles(const std::filesystem::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string name = std::filesystem::relative(entry.path(), root).string();
        // The name is compared by prefix, so files beside the database whose names merely extend
        // it, such as SQLite's journal, are left out too. The preferences have to be skipped
        // because the preview setting itself is stored there and differs between the runs.
        if (!entry.is_regular_file() || name.starts_with(PreferencesFileName)) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[name] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

class ColourVisionPreview : public PaintScreenTest {
protected:
    // Colours two regions with two pens, the preview set in the settings, then leaves, which saves.
    std::map<std::string, std::string> ColourAndSave(int visionTaps, std::vector<uint8_t>& screen) {
        // Has to be set before the app starts, since the frame is read from the renderer further
        // down.
        withRenderer = true;
        OpenPaintScreen();
        // A fatal assertion inside a helper leaves just that helper, so the failure is looked up
        // here before more steps run.
        if (::testing::Test::HasFatalFailure()) return {};
        Steps("tap SettingsButton\nframes 2");
        for (int i = 0; i < visionTaps; ++i) Steps("tap VisionButton\nframes 1");
        Steps("key back\nframes 2\ntap Pen2\ntap-uv 0.25 0.25\nwait 0.5\ntap Pen9\ntap-uv 0.7 0.6\nwait 0.5");
        // The frame is taken while the coloured picture is still open, before the back key leaves
        // it.
        renderer->RenderFrame(*engine);
        screen.assign(renderer->Frame().Bytes().begin(), renderer->Frame().Bytes().end());
        Steps("key back\nwait 6");
        // The app is stopped before the folder is read, so the files are compared at rest.
        StopApp();
        return DataFiles(dataDir);
    }
};

TEST_F(ColourVisionPreview, LeavesEveryStoredFileAsWithoutIt) {
    std::vector<uint8_t> normalScreen, deutanScreen;
    const auto seenNormally = ColourAndSave(0, normalScreen);
    EXPECT_TRUE(seenNormally.contains("Progress/Photo0.png"));
    // Without a fresh folder the second run would start from the first run's colouring, and
    // leftover files could make the comparison pass by themselves.
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    const auto seenAsDeutan = ColourAndSave(2, deutanScreen);
    {
        auto prefs = MakeSqlitePreferences(dataDir / PreferencesFileName);
        EXPECT_EQ(prefs->GetString(keys::ColourVision), "deutan");
    }
    // The screen is seen through the preview; the stored colouring is not.
    EXPECT_NE(normalScreen, deutanScreen);
    // Equal counts, together with finding each name of the first run in the second, mean that both
    // runs wrote the same set of files.
    ASSERT_EQ(seenNormally.size(), seenAsDeutan.size());
    for (const auto& [name, bytes] : seenNormally) {
        ASSERT_TRUE(seenAsDeutan.contains(name)) << name;
        EXPECT_EQ(bytes, seenAsDeutan.at(name)) << name;
    }
}

}  // namespace
}  // namespace tinta::testing
