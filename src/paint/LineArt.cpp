#include "paint/LineArt.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>

#include "paint/GapClosing.h"
#include "platform/Math.h"
#include "platform/ThreadedTask.h"

namespace tinta {

namespace {

float MeanGrey(uint8_t r, uint8_t g, uint8_t b) {
    return (ToFloat(r) + ToFloat(g) + ToFloat(b)) / 3;
}

// Labels the regions on a worker thread; where threads cannot start, the first query labels them.
std::future<RegionMap> CloseInBackground(std::span<const uint8_t> mask, int width, int height) {
    auto close = [mask, width, height] { return CloseGaps(mask, width, height); };
    if (auto started = StartOnThread(close)) return std::move(*started);
    return std::async(std::launch::deferred, close);
}

}  // namespace

// The float mean differs from sum / 765 by a few float ulps, far less than one step of the sum
// (1 / 765), so every sum but at most one is decided by integers alone.
LineArt::GreyThreshold::GreyThreshold(float threshold) : threshold(threshold) {
    constexpr double Rounding = 1e-5;
    for (int sum = 0; sum <= 765; ++sum) {
        const double mean = sum / 765.0;
        if (mean <= threshold - Rounding) surelyAtMost = sum;
        if (mean > threshold + Rounding && surelyAbove > 765) surelyAbove = sum;
    }
}

bool LineArt::GreyThreshold::AtMost(uint8_t r, uint8_t g, uint8_t b) const {
    const int sum = r + g + b;
    if (sum <= surelyAtMost) return true;
    if (sum >= surelyAbove) return false;
    return MeanGrey(r, g, b) <= threshold;
}

bool LineArt::IsLineColor(uint8_t r, uint8_t g, uint8_t b) {
    static const GreyThreshold line(LineThreshold);
    return line.AtMost(r, g, b);
}

void LineArt::Harden(std::span<uint8_t> pixels, int bytesPerPixel, float threshold) {
    const GreyThreshold dark(threshold);
    const size_t count = pixels.size() / bytesPerPixel;
    // The four-byte case runs branch-free on whole pixels so that it vectorises; pixels at the
    // threshold itself, if any, are settled by the float test after.
    uint32_t undecided = 0;  // an integer, not a bool, so that the loop's reduction vectorises
    if (bytesPerPixel == 4) {
        const int lo = dark.SurelyAtMost(), hi = dark.SurelyAbove();
        uint8_t* bytes = pixels.data();
        for (size_t i = 0; i < count; ++i) {
            uint32_t pixel;
            std::memcpy(&pixel, bytes + i * 4, 4);
            const int sum = int(pixel & 0xff) + int((pixel >> 8) & 0xff) + int((pixel >> 16) & 0xff);
            const uint32_t line = sum <= lo ? ~0u : 0u;
            undecided |= uint32_t((sum > lo) & (sum < hi));
            pixel = (pixel & ~line) | (line & 0xff000000u);
            std::memcpy(bytes + i * 4, &pixel, 4);
        }
        if (!undecided) return;
    }
    for (size_t i = 0; i < count; ++i) {
        uint8_t* p = pixels.data() + i * bytesPerPixel;
        if (!dark.AtMost(p[0], p[1], p[2])) continue;
        p[0] = p[1] = p[2] = 0;
        if (bytesPerPixel == 4) p[3] = 255;
    }
}

// The pixel loops read a pixel as one word with red in its low byte.
static_assert(std::endian::native == std::endian::little);

LineArt::LineArt(int width, int height, std::vector<uint8_t> pixels, Gaps gaps)
    : width(std::max(0, width)), height(std::max(0, height)), rgba(std::move(pixels)) {
    const size_t count = static_cast<size_t>(this->width) * this->height;
    rgba.resize(count * 4, 255);
    lineMask.resize(count);
    grey.resize(count);
    const GreyThreshold line(LineThreshold);
    const int lo = line.SurelyAtMost(), hi = line.SurelyAbove();
    uint32_t notGrey = 0, undecided = 0;  // integers, not bools, so that the reductions vectorise
    for (size_t i = 0; i < count; ++i) {
        uint32_t pixel;
        std::memcpy(&pixel, rgba.data() + i * 4, 4);
        const uint32_t r = pixel & 0xff, g = (pixel >> 8) & 0xff, b = (pixel >> 16) & 0xff;
        const int sum = int(r + g + b);
        lineMask[i] = sum <= lo;
        grey[i] = static_cast<uint8_t>(r);
        undecided |= uint32_t((sum > lo) & (sum < hi));
        notGrey |= (r ^ g) | (g ^ b) | (~pixel >> 24);
    }
    greyOpaque = notGrey == 0;
    if (!greyOpaque) std::vector<uint8_t>().swap(grey);
    for (size_t i = 0; undecided && i < count; ++i) {
        const uint8_t* p = rgba.data() + i * 4;
        lineMask[i] = line.AtMost(p[0], p[1], p[2]);
    }
    switch (gaps) {
        case Gaps::Open:
            regions = RegionMap::OfClearPixels(lineMask, this->width, this->height);
            break;
        case Gaps::Closed:
            regions = CloseGaps(lineMask, this->width, this->height);
            break;
        case Gaps::ClosedInBackground:
            closing = CloseInBackground(lineMask, this->width, this->height);
            break;
    }
}

// The worker reads the line mask: it ends before the mask goes.
LineArt::~LineArt() {
    if (closing.valid()) closing.wait();
}

// A closing that could not go to a worker is done by the first query: it counts as ready, so that
// whoever waits for it makes that query rather than waiting for ever.
bool LineArt::RegionsReady() const {
    return !closing.valid() || closing.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

const RegionMap& LineArt::Regions() const {
    if (closing.valid()) regions = closing.get();
    return regions;
}

}  // namespace tinta
