// The prepared line art of the open picture: its pixels, a one-byte line mask and the regions of
// non-line pixels (4-connected, small gaps of the strokes closed), labelled once so a fill only
// touches the pixels of its region.
#pragma once

#include <cstdint>
#include <future>
#include <span>
#include <vector>

#include "paint/RegionMap.h"

namespace tinta {

class LineArt {
public:
    using Span = RegionMap::Span;

    enum class Gaps {
        Open,               // the regions are the 4-connected areas of non-line pixels
        Closed,             // small gaps of the strokes are closed before the regions are labelled
        ClosedInBackground  // the open regions answer no query: the first one waits for the closed map
    };

    // rgba: width * height pixels of four bytes, rows bottom-up.
    LineArt(int width, int height, std::vector<uint8_t> rgba, Gaps gaps = Gaps::Closed);
    ~LineArt();
    LineArt(const LineArt&) = delete;
    LineArt& operator=(const LineArt&) = delete;

    // The float test "mean grey (r + g + b) / 3 of the 0 … 1 channels is at most threshold", decided
    // by the integer sum of the bytes wherever float rounding cannot change the answer.
    class GreyThreshold {
    public:
        explicit GreyThreshold(float threshold);
        bool AtMost(uint8_t r, uint8_t g, uint8_t b) const;
        int SurelyAtMost() const { return surelyAtMost; }
        int SurelyAbove() const { return surelyAbove; }

    private:
        float threshold = 0;
        int surelyAtMost = -1;  // every sum up to this one passes
        int surelyAbove = 766;  // every sum from this one on fails
    };

    static constexpr float LineThreshold = 0.3f;  // mean grey of a line pixel, at most
    // A line pixel has a mean grey of at most LineThreshold.
    static bool IsLineColor(uint8_t r, uint8_t g, uint8_t b);
    // Every pixel with a mean grey of at most threshold becomes opaque black (bytesPerPixel 3 or 4).
    static void Harden(std::span<uint8_t> pixels, int bytesPerPixel, float threshold);

    int Width() const { return width; }
    int Height() const { return height; }
    const std::vector<uint8_t>& Pixels() const { return rgba; }
    // Every pixel has r = g = b and alpha 255, so one grey byte decides a fill's colour.
    bool GreyOpaque() const { return greyOpaque; }
    // With GreyOpaque, the grey byte of every pixel: a fill reads a quarter of the bytes. Else empty.
    const std::vector<uint8_t>& Greys() const { return grey; }

    bool IsLine(int x, int y) const { return lineMask[Index(x, y)] != 0; }
    // The region queries below belong to the thread that made the line art; in the background case
    // the first of them waits until the closed map is done.
    // The region of a non-line pixel; -1 for a line pixel or a point outside the image.
    int RegionAt(int x, int y) const { return Regions().RegionAt(x, y); }
    int RegionCount() const { return Regions().RegionCount(); }
    std::span<const Span> RegionSpans(int region) const { return Regions().RegionSpans(region); }
    int RegionArea(int region) const { return Regions().RegionArea(region); }
    // True once the regions are labelled: the queries answer at once.
    bool RegionsReady() const;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width + x; }
    const RegionMap& Regions() const;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    std::vector<uint8_t> lineMask;  // 1 = line pixel
    bool greyOpaque = true;
    std::vector<uint8_t> grey;  // one byte a pixel while greyOpaque
    mutable RegionMap regions;
    mutable std::future<RegionMap> closing;  // the closed map while it is being made; reads lineMask
};

}  // namespace tinta
