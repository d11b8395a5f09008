// PNG encode and decode of a coloured 1024 x 1024 page, across the encoder settings worth choosing
// from. Run with --benchmark_repetitions=10 --benchmark_report_aggregates_only=true for medians.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/io/Png.h"

namespace {

using tinta::PngEncodeSettings;
using tinta::PngFilter;

constexpr int PageEdge = 1024;  // pixels

struct Circle {
    float x, y, radius;
};
struct Line {
    float nx, ny, offset;  // unit normal and distance from the origin
};

// A page as the app produces it: soft grey strokes bounding regions, some regions filled with flat
// colours multiplied by the line art, the rest still white.
std::vector<uint8_t> ColouredPage() {
    // A fixed seed draws the same page in every run, so times and file sizes can be compared
    // between settings and between runs.
    uint32_t seed = 12345;
    auto next = [&] {
        // The unsigned product wraps at 2^32 by design. The top 24 bits are kept, which a float
        // holds exactly, so the result is at least 0 and below 1.
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1 << 24);
    };
    std::vector<Circle> circles;
    // Braces evaluate left to right, so the draws go to x, y and radius in that order. Radii reach
    // 280 while centres start at 100, so a circle may run off the page.
    for (int i = 0; i < 12; ++i)
        circles.push_back({100 + next() * 824, 100 + next() * 824, 60 + next() * 220});
    std::vector<Line> lines;
    for (int i = 0; i < 6; ++i) {
        float angle = next() * 3.14159f;
        lines.push_back({std::cos(angle), std::sin(angle), 200 + next() * 600});
    }
    const uint8_t palette[][3] = {{230, 57, 70}, {244, 162, 97}, {233, 196, 106}, {42, 157, 143},
                                  {38, 70, 83},  {131, 56, 236}, {58, 134, 255},  {255, 190, 11},
                                  {251, 86, 7},  {255, 0, 110},  {6, 214, 160},   {17, 138, 178}};
    constexpr float StrokeHalfWidth = 2.0f;  // pixels

    std::vector<uint8_t> page(size_t(PageEdge) * PageEdge * 4);
    for (int y = 0; y < PageEdge; ++y) {
        for (int x = 0; x < PageEdge; ++x) {
            float distance = 1e9f;
            // Gathers one bit per shape, 12 circles and then 6 lines, so 18 bits fit. Pixels on
            // the same side of every shape share a number and therefore a colour, even in patches
            // that don't touch.
            uint32_t region = 0;
            for (const Circle& c : circles) {
                float r = std::hypot(x - c.x, y - c.y);
                distance = std::min(distance, std::abs(r - c.radius));
                region = region * 2 + (r < c.radius);
            }
            for (const Line& l : lines) {
                // The normal has length 1, so this is a signed distance in pixels and can be
                // compared with the circles' distances.
                float d = x * l.nx + y * l.ny - l.offset;
                distance = std::min(distance, std::abs(d));
                region = region * 2 + (d < 0);
            }
            // Ink is full up to 1.5 pixels from the nearest outline and gone from 2.5. At distance
            // 2 it is 0.5, so grey is about 0.549 and a white page pixel becomes 140.
            float ink = std::clamp(StrokeHalfWidth + 0.5f - distance, 0.0f, 1.0f);
            float grey = 1.0f - ink * (1.0f - 25.0f / 255);
            // The multiplication spreads neighbouring region numbers apart. A quarter of the top
            // four bits' values leave a region white, and region 0 hashes to 0 and is white too.
            uint32_t hash = region * 2654435761u;
            bool coloured = (hash >> 28) % 4 != 0;
            const uint8_t* colour = palette[(hash >> 16) % 12];
            uint8_t* p = &page[(size_t(y) * PageEdge + x) * 4];
            for (int k = 0; k < 3; ++k) p[k] = uint8_t(std::lround(grey * (coloured ? colour[k] : 255)));
            p[3] = 255;
        }
    }
    return page;
}

const std::vector<uint8_t>& Page() {
    // Built on the first call; both benchmarks fetch it before their timed loops, so drawing the
    // page is never measured.
    static const std::vector<uint8_t> page = ColouredPage();
    return page;
}

void Encode(benchmark::State& state, PngEncodeSettings settings) {
    const std::vector<uint8_t>& page = Page();
    size_t fileSize = 0;
    for (auto _ : state) {
        std::vector<uint8_t> file = tinta::EncodePng(PageEdge, PageEdge, 4, page, settings);
        fileSize = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["KiB"] = double(fileSize) / 1024;
}

void Decode(benchmark::State& state) {
    const std::vector<uint8_t>& page = Page();
    std::vector<uint8_t> file = tinta::EncodePng(PageEdge, PageEdge, 4, page);
    auto check = tinta::DecodePng(file);
    // One round trip is compared before timing, so a lossy or failed decode reports an error
    // instead of a time. It also lets the loop below dereference its result untested, as it
    // decodes the same bytes.
    if (!check || check->bytes != page) {
        state.SkipWithError("decoded page differs from the encoded one");
        return;
    }
    for (auto _ : state) {
        auto image = tinta::DecodePng(file);
        benchmark::DoNotOptimize(image->bytes.data());
    }
    state.counters["KiB"] = double(file.size()) / 1024;
}

std::string FilterName(PngFilter filter) {
    switch (filter) {
        case PngFilter::None:
            return "None";
        case PngFilter::Sub:
            return "Sub";
        case PngFilter::Up:
            return "Up";
        case PngFilter::Average:
            return "Average";
        case PngFilter::Paeth:
            return "Paeth";
        case PngFilter::Adaptive:
            return "Adaptive";
    }
    return "?";
}

}  // namespace

int main(int argc, char** argv) {
    const PngEncodeSettings candidates[] = {
        {1, PngFilter::None, false},     {1, PngFilter::Sub, false},      {1, PngFilter::Up, false},
        {1, PngFilter::Paeth, false},    {1, PngFilter::Adaptive, false}, {2, PngFilter::None, false},
        {3, PngFilter::None, false},     {4, PngFilter::None, false},     {6, PngFilter::None, false},
        {6, PngFilter::Adaptive, false}, {1, PngFilter::None, true},      {1, PngFilter::Sub, true},
        {1, PngFilter::Up, true},
    };
    // Holds the encoder's default settings. The candidate equal to it in all three fields gets the
    // chosen suffix; if the defaults leave the list, no row is marked.
    PngEncodeSettings chosen;
    for (const PngEncodeSettings& s : candidates) {
        std::string name = "Encode/level" + std::to_string(s.compressionLevel) + "/" + FilterName(s.filter) +
                           (s.runLengthStrategy ? "/rle" : "");
        bool isChosen = s.compressionLevel == chosen.compressionLevel && s.filter == chosen.filter &&
                        s.runLengthStrategy == chosen.runLengthStrategy;
        if (isChosen) name += "/chosen";
        // Unfiltered pages compress on several threads: the time that counts is the wall clock's.
        benchmark::RegisterBenchmark(name.c_str(), Encode, s)->Unit(benchmark::kMillisecond)->UseRealTime();
    }
    benchmark::RegisterBenchmark("Decode/chosen", Decode)->Unit(benchmark::kMillisecond);

    // The benchmarks are registered above at run time, and this must precede the run so that
    // command-line filters and repetitions apply to them.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
