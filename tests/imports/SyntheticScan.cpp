/*
 * Makes a fake phone photo of a page and scores how well line art extracted from such a photo
 * matches the page. The photo is built in grey floats: light and shadow first, then blur and
 * noise, then a warm tint and JPEG compression. The scoring turns the page and the extraction into
 * LineArt with the same hardening, finds the deepest pixel of each large enough page region and
 * looks up which extracted region lies under it. The two halves share no state; a caller decodes
 * the photo and extracts the line art between them.
 */
#include "imports/SyntheticScan.h"

#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

#include "paint/LineArt.h"

namespace tinta::testing {

namespace {

constexpr float LargeScreenHardening = 0.4f;  // the paint engine's preparation at 1024²

// Takes the pixels by value because they are hardened in place before LineArt takes them over.
// Page and extraction both pass through here, so a difference in the score comes from the pixels
// and not from the preparation.
LineArt Prepared(std::vector<uint8_t> rgba, int width, int height) {
    LineArt::Harden(rgba, 4, LargeScreenHardening);
    return LineArt(width, height, std::move(rgba));
}

// Chessboard distance of every non-line pixel to the nearest pixel not of its region: two passes.
std::vector<int> DepthInRegion(const LineArt& art) {
    const int w = art.Width(), h = art.Height();
    std::vector<int> depth(static_cast<size_t>(w) * h, 0);
    // Outside the page the answer is -2, which equals no region number, so the page's edge ends a
    // region just as a line does.
    auto region = [&](int x, int y) { return x < 0 || y < 0 || x >= w || y >= h ? -2 : art.RegionAt(x, y); };
    auto at = [&](int x, int y) -> int& { return depth[static_cast<size_t>(y) * w + x]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int r = region(x, y);
            if (r < 0) continue;
            // Larger than any distance on the page. The first neighbour looked at already replaces
            // it.
            int d = w + h;
            // These four neighbours come earlier in reading order, so their depths are already
            // set. In a 5 x 5 region the middle pixel of the bottom row leaves this pass at 3,
            // since nothing has looked below it yet.
            for (auto [dx, dy] : {std::pair{-1, 0}, {-1, -1}, {0, -1}, {1, -1}})
                d = std::min(d, region(x + dx, y + dy) == r ? at(x + dx, y + dy) + 1 : 1);
            at(x, y) = d;
        }
    // Runs backwards over the other four neighbours and can only lower a depth: the bottom pixel
    // of that 5 x 5 region drops from 3 to 1.
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            const int r = region(x, y);
            if (r < 0) continue;
            int d = at(x, y);
            for (auto [dx, dy] : {std::pair{1, 0}, {1, 1}, {0, 1}, {-1, 1}})
                d = std::min(d, region(x + dx, y + dy) == r ? at(x + dx, y + dy) + 1 : 1);
            at(x, y) = d;
        }
    return depth;
}

}  // namespace

std::vector<uint8_t> PrintedAndPhotographed(const DecodedImage& page, uint32_t seed) {
    const int w = page.width, h = page.height;
    std::mt19937 random(seed);
    std::normal_distribution<float> noise(0, 8);
    std::vector<float> grey(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = &page.bytes[(static_cast<size_t>(y) * w + x) * page.channels];
            const float ink = (p[0] + p[1] + p[2]) / 3.0f;
            // Light from the top left, falling to 45 % at the far corner; the phone's shadow is a
            // hard-edged band across the bottom right.
            const float u = static_cast<float>(x) / w, v = 1 - static_cast<float>(y) / h;
            // Row 0 is the bottom of the picture, as the bottom-up flag at the compression says,
            // so v grows downwards in the photo. At u = v = 1 the light is 1 - 0.55 = 0.45, and
            // the shadow below halves it to 0.225.
            float light = 1.0f - 0.55f * (0.6f * u + 0.4f * v);
            if (u + 0.8f * v > 1.2f) light *= 0.5f;
            grey[static_cast<size_t>(y) * w + x] = ink * light;
        }
    // A camera never focuses quite sharp: a 3 × 3 box blur, then the sensor's noise.
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float sum = 0;
            // Counts the neighbours that exist, 9 inside, 6 on an edge and 4 in a corner, so the
            // blur does not darken the border.
            int n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h) {
                        sum += grey[static_cast<size_t>(y + dy) * w + x + dx];
                        ++n;
                    }
            // The clamp must come before the cast, because converting a float outside 0 to 255 to
            // uint8_t is undefined.
            const auto value = static_cast<uint8_t>(std::clamp(sum / n + noise(random), 0.0f, 255.0f));
            // A print on white paper photographs a little warm.
            uint8_t* out = &rgb[(static_cast<size_t>(y) * w + x) * 3];
            // The factors are cut down to whole numbers: a value of 255 becomes 255, 247, 229.
            out[0] = value;
            out[1] = static_cast<uint8_t>(value * 0.97f);
            out[2] = static_cast<uint8_t>(value * 0.9f);
        }
    std::unique_ptr<void, int (*)(tjhandle)> jpeg(tjInitCompress(), tjDestroy);
    unsigned char* file = nullptr;
    unsigned long size = 0;
    // A pitch of 0 means tightly packed rows. With file null and size 0 the library allocates the
    // output itself, so it has to go back through tjFree. On failure the result stays empty.
    const int failed =
        tjCompress2(jpeg.get(), rgb.data(), w, 0, h, TJPF_RGB, &file, &size, TJSAMP_420, 70, TJFLAG_BOTTOMUP);
    std::vector<uint8_t> bytes;
    if (!failed) bytes.assign(file, file + size);
    tjFree(file);
    return bytes;
}

// The extraction must hold one grey value per page pixel, in the same row order, since both are
// read with the same index.
RegionRecovery MeasureRecovery(const DecodedImage& page, const std::vector<uint8_t>& extractedGrey) {
    const int w = page.width, h = page.height;
    std::vector<uint8_t> pageRgba(static_cast<size_t>(w) * h * 4), extractedRgba(pageRgba.size());
    for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i) {
        for (int c = 0; c < 3; ++c) {
            pageRgba[4 * i + c] = page.bytes[i * page.channels + c];
            extractedRgba[4 * i + c] = extractedGrey[i];
        }
        pageRgba[4 * i + 3] = extractedRgba[4 * i + 3] = 255;
    }
    const LineArt truth = Prepared(std::move(pageRgba), w, h);
    const LineArt found = Prepared(std::move(extractedRgba), w, h);
    const std::vector<int> depth = DepthInRegion(truth);
    RegionRecovery result;
    for (int region = 0; region < truth.RegionCount(); ++region) {
        // Starting at -1 lets the first pixel set the tap point; among equally deep pixels the
        // first one met is kept.
        int area = 0, deepest = -1, tapX = 0, tapY = 0;
        for (const LineArt::Span& span : truth.RegionSpans(region))
            for (int x = span.x0; x < span.x1; ++x) {
                ++area;
                // The deepest pixel is the fairest tap: a line that comes back a pixel thicker or
                // shifted does not reach it in a region of any width.
                if (const int d = depth[static_cast<size_t>(span.y) * w + x]; d > deepest) {
                    deepest = d;
                    tapX = x;
                    tapY = span.y;
                }
            }
        if (area < MinRegionArea) continue;
        ++result.regions;
        const int filled = found.RegionAt(tapX, tapY);
        // The tap landed on a line. The region stays in the total and counts as lost.
        if (filled < 0) continue;
        int filledArea = 0, inside = 0;
        for (const LineArt::Span& span : found.RegionSpans(filled))
            for (int x = span.x0; x < span.x1; ++x) {
                ++filledArea;
                if (truth.RegionAt(x, span.y) == region) ++inside;
            }
        // For a region of 1000 pixels, a found area of 600 with 550 inside passes, as 550 is at
        // least 540 and 500. A leak to 2000 pixels with all 1000 inside fails, as 1000 is below
        // 1800.
        if (inside >= 0.9 * filledArea && inside >= 0.5 * area) ++result.recovered;
    }
    return result;
}

}  // namespace tinta::testing
