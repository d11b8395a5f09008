// Every picture must colour like a page of a real book: enough closed regions, none smaller than a
// fingertip, lines that stay closed on small screens, and a page that counts as complete once each
// region has been filled — judged on the built PNGs the way the painting engine sees them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/Png.h"
#include "platform/io/Resources.h"

namespace tinta {
namespace {

constexpr int PictureCount = 30;
constexpr int MinRegions = 25;
constexpr int MaxRegions = 120;
constexpr int MinRegionArea = 150;  // pixels at 1024²: a fingertip at full zoom
constexpr double SmallCountTolerance = 0.10;
constexpr int MaxNearWhite = 20;  // the completion bar: pixels with r + g + b >= 753
constexpr int NearWhiteSum = 753;
// A pixel bounds a fill when its mean grey is at most 0.3; the engine first hardens everything at or
// below 0.4 (large screens) or 0.85 (small screens) to black, which moves the effective bound there.
constexpr double LineMean = 0.3;
constexpr double HardenLarge = 0.4;
constexpr double HardenSmall = 0.85;

struct Regions {
    std::vector<int> labels;  // per pixel, -1 on lines
    std::vector<int> areas;   // pixels per region
    int width = 0;
};

int GreySum(const DecodedImage& image, size_t pixel) {
    const uint8_t* p = &image.bytes[pixel * image.channels];
    return p[0] + p[1] + p[2];
}

// 4-connected areas of pixels whose mean grey is above `mean`, as the scan fill spreads.
Regions LabelRegions(const DecodedImage& image, double mean) {
    const int w = image.width;
    const size_t count = size_t(w) * image.height;
    Regions regions{std::vector<int>(count, -1), {}, w};
    std::vector<uint8_t> open(count);
    for (size_t i = 0; i < count; ++i) open[i] = GreySum(image, i) > mean * 3 * 255;
    std::vector<size_t> stack;
    for (size_t seed = 0; seed < count; ++seed) {
        if (!open[seed] || regions.labels[seed] >= 0) continue;
        const int label = int(regions.areas.size());
        int area = 0;
        regions.labels[seed] = label;
        stack.push_back(seed);
        while (!stack.empty()) {
            size_t i = stack.back();
            stack.pop_back();
            ++area;
            size_t x = i % w;
            auto visit = [&](size_t n) {
                if (open[n] && regions.labels[n] < 0) {
                    regions.labels[n] = label;
                    stack.push_back(n);
                }
            };
            if (x > 0) visit(i - 1);
            if (x + 1 < size_t(w)) visit(i + 1);
            if (i >= size_t(w)) visit(i - w);
            if (i + w < count) visit(i + w);
        }
        regions.areas.push_back(area);
    }
    return regions;
}

// Fills every region a finger can hit with a mid colour, multiplying the line art as the engine's
// fill does, and counts what is left near white.
int NearWhiteAfterFillingEverything(const DecodedImage& image, double harden) {
    const Regions regions = LabelRegions(image, harden);
    const int tappable = MinRegionArea * image.width * image.height / (1024 * 1024);
    const double fill[3] = {0.5, 0.6, 0.7};
    int nearWhite = 0;
    for (size_t i = 0; i < regions.labels.size(); ++i) {
        const int label = regions.labels[i];
        const bool filled = label >= 0 && regions.areas[label] >= tappable;
        const uint8_t* p = &image.bytes[i * image.channels];
        int sum = 0;
        for (int c = 0; c < 3; ++c) sum += filled ? int(p[c] * fill[c]) : p[c];
        if (sum >= NearWhiteSum) ++nearWhite;
    }
    return nearWhite;
}

std::string Describe(const Regions& regions, int label, int height) {
    int minX = regions.width, minY = height, maxX = -1, maxY = -1;
    for (size_t i = 0; i < regions.labels.size(); ++i) {
        if (regions.labels[i] != label) continue;
        const int x = int(i % regions.width);
        const int y = height - 1 - int(i / regions.width);  // rows are stored bottom-up
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    return std::to_string(regions.areas[label]) + " px at x " + std::to_string(minX) + "-" +
           std::to_string(maxX) + ", y " + std::to_string(minY) + "-" + std::to_string(maxY) +
           " from the top";
}

std::optional<DecodedImage> LoadPicture(const std::string& folder, int number) {
    const Resources resources(TINTA_ASSET_DIR);
    std::optional<std::vector<uint8_t>> bytes = resources.LoadBytes(folder + std::to_string(number) + ".png");
    if (!bytes) return std::nullopt;
    return DecodePng(*bytes);
}

class PictureRegions : public testing::TestWithParam<int> {};

TEST_P(PictureRegions, ColoursLikeABookPage) {
    const int number = GetParam();
    std::optional<DecodedImage> large = LoadPicture("Images/", number);
    std::optional<DecodedImage> small = LoadPicture("SmallImages/", number);
    ASSERT_TRUE(large && small) << "picture " << number << " was not built";

    const Regions regions = LabelRegions(*large, LineMean);
    const int count = int(regions.areas.size());
    EXPECT_GE(count, MinRegions);
    EXPECT_LE(count, MaxRegions);

    for (int label = 0; label < count; ++label) {
        EXPECT_GE(regions.areas[label], MinRegionArea)
            << "region too small to tap: " << Describe(regions, label, large->height);
    }

    // A line that opens up at half size merges regions; one that clogs splits them.
    const int smallCount = int(LabelRegions(*small, LineMean).areas.size());
    EXPECT_NEAR(smallCount, count, SmallCountTolerance * count) << "regions at 512² differ from 1024²";

    EXPECT_LE(NearWhiteAfterFillingEverything(*large, HardenLarge), MaxNearWhite) << "at 1024²";
    EXPECT_LE(NearWhiteAfterFillingEverything(*small, HardenSmall), MaxNearWhite) << "at 512²";
}

INSTANTIATE_TEST_SUITE_P(AllPictures, PictureRegions, testing::Range(0, PictureCount),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Picture" + std::to_string(info.param);
                         });

// The count above stands on the fill's 4-connectivity: a diagonal step of line pixels keeps two
// areas apart, while a one-pixel gap in a line joins them.
TEST(PictureRegionLabels, FollowTheFillsFourConnectivity) {
    struct Case {
        const char* name;
        std::vector<const char*> rows;  // '#' line pixel, '.' white
        int regions;
    };
    const Case cases[] = {
        {"diagonal line separates", {"..#", ".#.", "#.."}, 2},
        {"gap in a wall joins", {".#.", "...", ".#."}, 1},
        {"closed box inside", {".....", ".###.", ".#.#.", ".###.", "....."}, 2},
    };
    for (const Case& c : cases) {
        DecodedImage image;
        image.height = int(c.rows.size());
        image.width = int(std::string(c.rows[0]).size());
        image.channels = 3;
        for (const char* row : c.rows) {
            for (const char* p = row; *p; ++p) image.bytes.insert(image.bytes.end(), 3, *p == '#' ? 30 : 255);
        }
        EXPECT_EQ(int(LabelRegions(image, LineMean).areas.size()), c.regions) << c.name;
    }
}

}  // namespace
}  // namespace tinta
