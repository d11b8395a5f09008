// Line art found in an imported picture at 1024²: a printed and photographed library page (uneven
// light, a hard shadow, noise, JPEG at quality 70) through the drawing mode, the photo mode and the
// steps around them. Run with --benchmark_repetitions=9 --benchmark_report_aggregates_only=true.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "imports/SyntheticScan.h"
#include "platform/import/ImageFile.h"
#include "platform/import/LineArtExtractor.h"

namespace {

using namespace tinta;

constexpr int Edge = 1024;

const DecodedImage& ScannedPage() {
    static const DecodedImage scan = [] {
        std::ifstream in(std::filesystem::path(TINTA_ASSET_DIR) / "Images" / "3.png", std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        const auto page = DecodePng(bytes);
        if (!page) return DecodedImage{};
        const ImageFileResult photo = DecodeImageFile(testing::PrintedAndPhotographed(*page, 3));
        return photo.image ? *photo.image : DecodedImage{};
    }();
    return scan;
}

void Extract(benchmark::State& state, LineArtSource source) {
    const GreyImage grey = GreySquare(ScannedPage(), Edge);
    if (grey.pixels.empty()) return state.SkipWithError("no page");
    for (auto _ : state) {
        GreyImage art = ExtractLineArt(grey, {.source = source});
        benchmark::DoNotOptimize(art.pixels.data());
    }
}

void BM_ExtractDrawing(benchmark::State& state) {
    Extract(state, LineArtSource::Drawing);
}
BENCHMARK(BM_ExtractDrawing)->Unit(benchmark::kMillisecond);

void BM_ExtractPhoto(benchmark::State& state) {
    Extract(state, LineArtSource::Photo);
}
BENCHMARK(BM_ExtractPhoto)->Unit(benchmark::kMillisecond);

void BM_GuessSource(benchmark::State& state) {
    const DecodedImage& page = ScannedPage();
    for (auto _ : state) benchmark::DoNotOptimize(GuessLineArtSource(page));
}
BENCHMARK(BM_GuessSource)->Unit(benchmark::kMillisecond);

void BM_GreySquare(benchmark::State& state) {
    const DecodedImage& page = ScannedPage();
    for (auto _ : state) {
        GreyImage grey = GreySquare(page, Edge);
        benchmark::DoNotOptimize(grey.pixels.data());
    }
}
BENCHMARK(BM_GreySquare)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
