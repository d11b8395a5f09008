// The prepared line art of the open picture: its pixels, a one-byte line mask and the regions of
// non-line pixels (4-connected), labelled once so a fill only touches the pixels of its region.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tinta {

class LineArt {
public:
    // A run of non-line pixels [x0, x1) in row y.
    struct Span {
        int y = 0;
        int x0 = 0;
        int x1 = 0;
    };

    // rgba: width * height pixels of four bytes, rows bottom-up.
    LineArt(int width, int height, std::vector<uint8_t> rgba);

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
    // The region of a non-line pixel; -1 for a line pixel or a point outside the image.
    int RegionAt(int x, int y) const;
    int RegionCount() const { return static_cast<int>(regionStart.size()) - 1; }
    std::span<const Span> RegionSpans(int region) const;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width + x; }
    void LabelRegions();

    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    std::vector<uint8_t> lineMask;  // 1 = line pixel
    bool greyOpaque = true;
    std::vector<uint8_t> grey;      // one byte a pixel while greyOpaque
    std::vector<Span> runs;         // every run, row by row, left to right
    std::vector<int> rowStart;      // first run of each row; height + 1 entries
    std::vector<int> runRegion;     // region of each run
    std::vector<int> regionStart;   // first entry of each region in regionSpans; count + 1
    std::vector<Span> regionSpans;  // runs grouped by region
};

}  // namespace tinta
