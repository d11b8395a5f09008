// The built UI art, flags, filter overlays and sounds match what their READMEs promise, and the pen
// colours are laid out as the palette pages need them.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <span>
#include <string>
#include <vector>

#include "paintscreen/PaletteColors.h"
#include "platform/io/Png.h"

namespace tinta {
namespace {

const std::filesystem::path sourceAssets = std::filesystem::path(__FILE__).parent_path() / "../../assets";
const std::filesystem::path builtAssets = TINTA_ASSET_DIR;

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ReadText(const std::filesystem::path& path) {
    auto bytes = ReadFile(path);
    return {bytes.begin(), bytes.end()};
}

struct ListedImage {
    std::string file;  // relative to the asset folder
    int width = 0;     // pixels
    int height = 0;    // pixels
};

// Table rows of the form | `Dir/name.png` | W × H | ...
std::vector<ListedImage> ListedImages(const std::string& readme) {
    static const std::regex row(R"(\| `([A-Za-z]+/[A-Za-z0-9_]+\.png)` \| (\d+) × (\d+) \|)");
    std::vector<ListedImage> images;
    std::string text = ReadText(sourceAssets / readme);
    for (std::sregex_iterator it(text.begin(), text.end(), row), end; it != end; ++it) {
        images.push_back({(*it)[1], std::stoi((*it)[2]), std::stoi((*it)[3])});
    }
    return images;
}

std::optional<DecodedImage> LoadBuilt(const std::string& file) {
    auto bytes = ReadFile(builtAssets / file);
    return DecodePng(bytes);
}

// RGBA of pixel (x, y) counted from the top-left, as an artist sees the file.
std::array<uint8_t, 4> PixelFromTop(const DecodedImage& image, int x, int y) {
    int row = image.height - 1 - y;  // decoded rows run bottom-up
    const uint8_t* p = &image.bytes[(size_t(row) * image.width + x) * image.channels];
    return {p[0], p[1], p[2], uint8_t(image.channels == 4 ? p[3] : 255)};
}

TEST(UiAssets, EveryListedImageIsBuiltAtItsStatedSize) {
    const struct {
        const char* readme;
        size_t expectedCount;  // 0: at least one
    } lists[] = {{"ui/README.md", 0}, {"flags/README.md", 26}, {"effects/README.md", 14}};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.readme);
        auto images = ListedImages(list.readme);
        if (list.expectedCount) {
            EXPECT_EQ(images.size(), list.expectedCount);
        }
        EXPECT_FALSE(images.empty());
        for (const auto& listed : images) {
            SCOPED_TRACE(listed.file);
            auto image = LoadBuilt(listed.file);
            ASSERT_TRUE(image.has_value());
            EXPECT_EQ(image->width, listed.width);
            EXPECT_EQ(image->height, listed.height);
            // Icons lie on buttons and backgrounds of any colour.
            if (listed.file.starts_with("UI/icon_")) {
                EXPECT_EQ(PixelFromTop(*image, 0, 0)[3], 0);
            }
        }
    }
}

// Each overlay comes at full page size and as the small copy the filter strip shows.
TEST(UiAssets, FilterOverlaysAreNumberedFromZeroAtFullPageSizeWithPreviews) {
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        for (const auto& [folder, edge] : {std::pair{"photoEffects/", 1024}, {"photoEffectsPreview/", 256}}) {
            auto image = LoadBuilt(folder + std::to_string(i) + ".png");
            ASSERT_TRUE(image.has_value()) << folder;
            EXPECT_EQ(image->width, edge);
            EXPECT_EQ(image->height, edge);
        }
    }
}

TEST(UiAssets, ColourWheelRunsFromWhiteCentreToHuesAtTheRimAndIsClearOutside) {
    auto wheel = LoadBuilt("UI/color_wheel.png");
    ASSERT_TRUE(wheel.has_value());
    ASSERT_EQ(wheel->channels, 4);
    const struct {
        int x, y;                       // from the top-left
        std::array<uint8_t, 4> colour;  // expected, within a small tolerance
    } probes[] = {
        {256, 256, {255, 255, 255, 255}},  // centre
        {506, 256, {255, 3, 3, 255}},      // right rim: red
        {256, 6, {128, 255, 3, 255}},      // top rim: between yellow and green, so hue runs counter-clockwise
        {6, 256, {3, 255, 255, 255}},      // left rim: cyan
    };
    for (const auto& probe : probes) {
        SCOPED_TRACE(testing::Message() << probe.x << "," << probe.y);
        auto pixel = PixelFromTop(*wheel, probe.x, probe.y);
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(pixel[c], probe.colour[c], 12) << "channel " << c;
    }
    // The wheel picker ignores pixels of alpha 0.1 or less: the corners must be below that.
    for (auto [x, y] : {std::pair{0, 0}, {511, 0}, {0, 511}, {511, 511}, {60, 60}}) {
        EXPECT_LE(PixelFromTop(*wheel, x, y)[3], 25);
    }
}

struct WavInfo {
    int format = 0;  // 1 = PCM
    int channels = 0;
    int sampleRate = 0;  // Hz
    int bitsPerSample = 0;
    double seconds = 0;
};

uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
    return v;
}

// Walks the RIFF chunks; nothing for a file that is not a complete WAVE with fmt and data.
std::optional<WavInfo> ReadWav(const std::filesystem::path& path) {
    auto b = ReadFile(path);
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4)) return {};
    WavInfo info;
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        uint32_t size = Le(b, at + 4, 4);
        if (at + 8 + size > b.size()) return {};
        if (!std::memcmp(b.data() + at, "fmt ", 4) && size >= 16) {
            info.format = int(Le(b, at + 8, 2));
            info.channels = int(Le(b, at + 10, 2));
            info.sampleRate = int(Le(b, at + 12, 4));
            info.bitsPerSample = int(Le(b, at + 22, 2));
            haveFormat = true;
        } else if (!std::memcmp(b.data() + at, "data", 4) && haveFormat) {
            info.seconds = double(size) / (info.sampleRate * info.channels * (info.bitsPerSample / 8));
            return info;
        }
        at += 8 + size + (size & 1);
    }
    return {};
}

TEST(UiAssets, SoundsAreValidWavesWithTheirListedDurations) {
    static const std::regex row(R"(\| (\d+) \| `(Sounds/[a-z_]+\.wav)` \| ([0-9.]+) s \|)");
    std::string text = ReadText(sourceAssets / "sounds/README.md");
    int listed = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), row), end; it != end; ++it, ++listed) {
        int clip = std::stoi((*it)[1]);
        std::string file = (*it)[2];
        double stated = std::stod((*it)[3]);
        SCOPED_TRACE(file);
        auto wav = ReadWav(builtAssets / file);
        ASSERT_TRUE(wav.has_value());
        EXPECT_EQ(wav->format, 1);
        EXPECT_EQ(wav->channels, 1);
        EXPECT_EQ(wav->sampleRate, 44100);
        EXPECT_EQ(wav->bitsPerSample, 16);
        EXPECT_NEAR(wav->seconds, stated, 0.05);
        if (clip == 2) {
            EXPECT_GE(wav->seconds, 30.0);
            EXPECT_LE(wav->seconds, 60.0);
        } else if (clip == 6) {
            EXPECT_LT(wav->seconds, 2.0) << "a fanfare, not a tune";
        } else {
            EXPECT_LT(wav->seconds, 0.4);
        }
    }
    EXPECT_EQ(listed, 6);  // clips 0, 1, 2, 4, 5 and 6
}

int Luma(Color32 c) {
    return 299 * c.r + 587 * c.g + 114 * c.b;
}

TEST(PaletteColors, PagesHoldDistinctOpaqueColours) {
    const struct {
        std::span<const Color32> colours;
        size_t count;
    } sets[] = {{StandardColors(), 220}, {ShadeColors(), 120}};
    for (const auto& set : sets) {
        ASSERT_EQ(set.colours.size(), set.count);
        for (size_t i = 0; i < set.colours.size(); ++i) {
            EXPECT_EQ(set.colours[i].a, 255) << i;
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(set.colours[i] == set.colours[j]) << i << " repeats " << j;
        }
    }
}

TEST(PaletteColors, FamilyPagesRunFromLightToDark) {
    // Standard pages 1 … 18 and 21 are tone ramps of one family; 0, 19 and 20 mix hues.
    std::vector<std::pair<std::span<const Color32>, int>> ramps;
    for (int page = 1; page < StandardColorPages; ++page) {
        if (page != 19 && page != 20) ramps.push_back({StandardColors(), page});
    }
    for (int page = 0; page < ShadeColorPages; ++page) ramps.push_back({ShadeColors(), page});
    for (const auto& [colours, page] : ramps) {
        for (int k = 1; k < PaletteColorsPerPage; ++k) {
            int i = page * PaletteColorsPerPage + k;
            EXPECT_LT(Luma(colours[i]), Luma(colours[i - 1])) << "page " << page << " entry " << k;
        }
    }
}

}  // namespace
}  // namespace tinta
