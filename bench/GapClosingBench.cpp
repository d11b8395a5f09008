// The leak-proof fill: preparing the closed region map of a library picture at 1024² and 2048² (beside
// the plain labelling it replaces), the worst tap (the picture's largest region) through that map, and
// the whole hole-punching protocol on all 30 pictures, reported as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>

#include "paint/GapProtocol.h"
#include "paint/LineArt.h"
#include "paint/RegionFill.h"

namespace tinta {
namespace {

constexpr int Picture = 17;  // the picture with the most stroke ends of the library
constexpr int Pictures = 30;
constexpr unsigned Seeds = 3;

// The picture's hardened line art at 1024², or at 2048² with every pixel doubled.
const std::vector<uint8_t>& PictureArt(int edge) {
    static std::map<int, std::vector<uint8_t>> arts;
    auto [it, added] = arts.try_emplace(edge);
    if (!added) return it->second;
    int built = 0;
    const std::vector<uint8_t> rgba = testing::LibraryLineArt(Picture, 0.4f, built);
    const int k = built > 0 ? edge / built : 0;
    it->second.resize(size_t(edge) * edge * 4);
    for (int y = 0; y < edge && k > 0; ++y)
        for (int x = 0; x < edge; ++x)
            std::copy_n(rgba.begin() + (ptrdiff_t(y / k) * built + x / k) * 4, 4,
                        it->second.begin() + (ptrdiff_t(y) * edge + x) * 4);
    return it->second;
}

void Prepare(benchmark::State& state, LineArt::Gaps gaps) {
    const int edge = int(state.range(0));
    const std::vector<uint8_t>& rgba = PictureArt(edge);
    int regions = 0;
    for (auto _ : state) {
        LineArt art(edge, edge, rgba, gaps);
        regions = art.RegionCount();
    }
    state.counters["regions"] = regions;
}

void BM_ClosedRegionMap(benchmark::State& state) {
    Prepare(state, LineArt::Gaps::Closed);
}
void BM_OpenRegionMap(benchmark::State& state) {
    Prepare(state, LineArt::Gaps::Open);
}

// A tap on the largest region of the closed map: the fill's worst case on this picture.
void BM_WorstTap(benchmark::State& state) {
    const int edge = int(state.range(0));
    const LineArt art(edge, edge, PictureArt(edge));
    int largest = 0;
    for (int region = 1; region < art.RegionCount(); ++region)
        if (art.RegionArea(region) > art.RegionArea(largest)) largest = region;
    const LineArt::Span seed = art.RegionSpans(largest).front();
    std::vector<uint8_t> canvas = art.Pixels();
    for (auto _ : state) {
        FillRegion(art, canvas, seed.x0, seed.y, {0.8f, 0.3f, 0.2f, 1}, FillShading::Multiply);
        benchmark::DoNotOptimize(canvas.data());
    }
    state.counters["share"] = double(art.RegionArea(largest)) / (double(edge) * edge);
}

// Percentages of the taps: intact art filled otherwise than by the plain fill, and with holes the
// taps that leak or miss, through the closed map and through the plain fill. Argument 0: the large
// screens' 1024² pictures; 1: the small screens' 512² ones with their harder hardening.
void BM_HoleProtocol(benchmark::State& state) {
    const bool small = state.range(0) == 1;
    testing::GapFigures intact, holes, plain;
    for (auto _ : state) {
        for (int picture = 0; picture < Pictures; ++picture) {
            int edge = 0;
            const std::vector<uint8_t> rgba = testing::LibraryLineArt(picture, small ? 0.85f : 0.4f, edge,
                                                                      small ? "SmallImages/" : "Images/");
            if (rgba.empty()) continue;
            intact += testing::IntactAgreement(rgba, edge);
            for (unsigned seed = 0; seed < Seeds; ++seed) {
                holes += testing::PunchedHoles(rgba, edge, 1000 + picture + 100 * seed);
                plain += testing::PunchedHoles(rgba, edge, 1000 + picture + 100 * seed, false);
            }
        }
    }
    auto percent = [](int count, int taps) { return taps ? 100.0 * count / taps : 0.0; };
    state.counters["intactTaps"] = intact.taps;
    state.counters["changedPct"] = percent(intact.changed, intact.taps);
    state.counters["holeTaps"] = holes.taps;
    state.counters["leakPct"] = percent(holes.leaks, holes.taps);
    state.counters["missPct"] = percent(holes.misses, holes.taps);
    state.counters["plainLeakPct"] = percent(plain.leaks, plain.taps);
    state.counters["plainMissPct"] = percent(plain.misses, plain.taps);
}

}  // namespace

BENCHMARK(BM_ClosedRegionMap)
    ->Arg(1024)
    ->Arg(2048)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_OpenRegionMap)
    ->Arg(1024)
    ->Arg(2048)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_WorstTap)
    ->Arg(1024)
    ->Arg(2048)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_HoleProtocol)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace tinta

BENCHMARK_MAIN();
