/*
 * Compares screenshots of three headless runs, plain, tritan and plain again, that share one data
 * folder. The expected tritan shot is computed by filtering the plain one, so the exact comparison
 * also relies on runs drawing the same pixels each time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "app/App.h"
#include "platform/render/ColourVision.h"
#include "platform/render/Texture.h"

namespace tinta {
namespace {

// A headless run that shows the start for a second and shoots it; the pixels of the shot.
std::vector<uint8_t> Shot(const std::filesystem::path& folder, const std::string& vision) {
    const auto script = folder / "script.txt";
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the app reads it.
    std::ofstream(script) << "wait 1\nshot shot.png\n";
    std::vector<std::string> args = {"--headless",    "--script",      script.string(),
                                     "--data",        folder.string(), "--shots",
                                     folder.string(), "--size",        "90x160"};
    // An empty name leaves the option out altogether instead of passing an empty value.
    if (!vision.empty()) args.insert(args.end(), {"--vision", vision});
    EXPECT_EQ(RunTinta(args), 0);
    std::ifstream in(folder / "shot.png", std::ios::binary);
    const std::vector<uint8_t> png(std::istreambuf_iterator<char>(in), {});
    Texture shot(1, 1);
    EXPECT_TRUE(shot.LoadImage(png));
    return {shot.Bytes().begin(), shot.Bytes().end()};
}

TEST(VisionOption, HeadlessRunShowsTheScreenThroughThePreviewWithoutStoringIt) {
    std::random_device rd;
    const auto folder = std::filesystem::temp_directory_path() / ("tinta-vision-" + std::to_string(rd()));
    std::filesystem::create_directories(folder);
    const std::vector<uint8_t> plain = Shot(folder, "");
    std::vector<uint8_t> expected = plain;
    ColourVisionFilter(ColourVision::Tritan).Apply(expected);
    // If the filter changed nothing on this screen, the next check would pass even with the option
    // ignored.
    ASSERT_NE(expected, plain);
    EXPECT_EQ(Shot(folder, "tritan"), expected);
    // Not stored: the next plain run is seen normally again.
    EXPECT_EQ(Shot(folder, ""), plain);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tinta
