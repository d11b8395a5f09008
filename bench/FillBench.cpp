// The painting engine's hot paths on a 1024² page: the region fill (ours, the literal per-pixel
// queue it replaces, and OpenCV's floodFill as a peer when the build links OpenCV), a whole fill step,
// the completion check, the line-art preparation and the openings of a picture.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <random>

#include "core/StoredKeys.h"
#include "paint/FillJournal.h"
#include "paint/LineArt.h"
#include "paint/PaintControlLogic.h"
#include "paint/PaintPlaneBuilder.h"
#include "paint/PaintStore.h"
#include "paint/ReferenceQueueFill.h"
#include "paint/RegionFill.h"
#include "paint/UndoHistory.h"
#include "paint/WhitePixels.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"

#ifdef TINTA_BENCH_OPENCV
#include <opencv2/imgproc.hpp>
#endif

namespace tinta {
namespace {

constexpr int Edge = 1024;
constexpr int SeedX = 100;  // at 1024²; scaled with the page
constexpr int SeedY = 500;

// A page split by a soft-edged line at the middle, with rings and an open wavy stroke in the left half,
// so the seed's region covers about half the page with holes and ragged borders. Drawn at 1024² and
// scaled for other edges, so every size has the same shape.
std::vector<uint8_t> MakePage(int edge) {
    std::vector<uint8_t> rgba(size_t(edge) * edge * 4, 255);
    const float k = edge / 1024.0f;
    auto ink = [&](int x, int y, uint8_t v) {
        if (x < 0 || y < 0 || x >= edge || y >= edge) return;
        uint8_t* p = rgba.data() + (size_t(y) * edge + x) * 4;
        p[0] = p[1] = p[2] = std::min(p[0], v);
    };
    const int mid0 = int(509 * k), mid1 = int(515 * k);
    for (int y = 0; y < edge; ++y) {
        for (int x = mid0; x <= mid1; ++x) ink(x, y, x == mid0 || x == mid1 ? 160 : 0);
        if (y < 200 * k || y > 800 * k) continue;  // an open stroke: a ragged border inside the region
        const int wave = int((200 + 60 * std::sin(y / k / 40.0)) * k);
        ink(wave, y, 0), ink(wave + 1, y, 0), ink(wave + 2, y, 120);
    }
    for (int ring = 0; ring < 12; ++ring) {
        const float cx = (300 + 40 * (ring % 4)) * k, cy = (120 + 70 * ring) * k, r = 18 * k;
        for (int a = 0; a < 720 * k; ++a) {
            const float t = a * 3.14159265f / (360 * k);
            ink(int(cx + r * std::cos(t)), int(cy + r * std::sin(t)), 0);
            ink(int(cx + (r + 1) * std::cos(t)), int(cy + (r + 1) * std::sin(t)), 90);
        }
    }
    return rgba;
}

const std::vector<uint8_t>& Page(int edge = Edge) {
    static std::map<int, std::vector<uint8_t>> pages;
    auto [it, added] = pages.try_emplace(edge);
    if (added) it->second = MakePage(edge);
    return it->second;
}

const LineArt& PageArt(int edge = Edge) {
    static std::map<int, std::unique_ptr<LineArt>> arts;
    auto [it, added] = arts.try_emplace(edge);
    if (added) it->second = std::make_unique<LineArt>(edge, edge, Page(edge));
    return *it->second;
}

// The fill on a grey page (its colour table path), at the edge given as the benchmark's argument.
void BM_RegionFill(benchmark::State& state) {
    const int edge = int(state.range(0));
    const LineArt& art = PageArt(edge);
    std::vector<uint8_t> canvas = Page(edge);
    const int scale = edge / Edge;
    int written = 0;
    for (auto _ : state) {
        written = FillRegion(art, canvas, SeedX * scale, SeedY * scale, {0.8f, 0.3f, 0.2f, 1},
                             FillShading::Multiply);
        benchmark::DoNotOptimize(canvas.data());
    }
    state.counters["share"] = double(written) / (double(edge) * edge);
}

void BM_ReferenceQueueFill(benchmark::State& state) {
    std::vector<Color> art(size_t(Edge) * Edge);
    const std::vector<uint8_t>& page = Page();
    for (size_t i = 0; i < art.size(); ++i)
        art[i] = ToColor({page[i * 4], page[i * 4 + 1], page[i * 4 + 2], page[i * 4 + 3]});
    for (auto _ : state) {
        // The literal fill reads the whole texture as floats and writes it back, as it was written.
        Texture texture(Edge, Edge);
        std::copy(page.begin(), page.end(), texture.Bytes().begin());
        std::vector<Color> pixels = texture.GetPixels();
        testing::ReferenceQueueFill(pixels, art, Edge, Edge, SeedX, SeedY, {0.8f, 0.3f, 0.2f, 1});
        texture.SetPixels(pixels);
        benchmark::DoNotOptimize(texture.Bytes().data());
    }
}

#ifdef TINTA_BENCH_OPENCV
cv::Mat GreyPage(int edge) {
    cv::Mat grey(edge, edge, CV_8UC1);
    const std::vector<uint8_t>& page = Page(edge);
    for (int i = 0; i < edge * edge; ++i) grey.data[i] = page[size_t(i) * 4];
    return grey;
}

void BM_OpenCvFloodFill(benchmark::State& state) {
    const int edge = int(state.range(0));
    const int scale = edge / Edge;
    const cv::Mat grey = GreyPage(edge);
    cv::Mat lines = grey <= 76;  // the same line pixels: mean grey ≤ 0.3
    cv::Mat mask(edge + 2, edge + 2, CV_8UC1, cv::Scalar(0));
    cv::Mat image;
    for (auto _ : state) {
        // Only the fill is timed: OpenCV gets its mask and image fresh for every run.
        state.PauseTiming();
        lines.copyTo(mask(cv::Rect(1, 1, edge, edge)));
        image = grey.clone();
        state.ResumeTiming();
        cv::floodFill(image, mask, cv::Point(SeedX * scale, SeedY * scale), cv::Scalar(90), nullptr,
                      cv::Scalar(255), cv::Scalar(255), 4 | cv::FLOODFILL_FIXED_RANGE | (2 << 8));
        benchmark::DoNotOptimize(image.data);
    }
}
BENCHMARK(BM_OpenCvFloodFill)
    ->Arg(1024)
    ->Arg(2048)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// OpenCV's peer of the line-art preparation: threshold the grey page and label its 4-connected
// regions. Ours starts from RGBA and also hardens the lines, so OpenCV is given the easier task.
void BM_OpenCvLabelling(benchmark::State& state) {
    const cv::Mat grey = GreyPage(Edge);
    cv::Mat regions, labels;
    for (auto _ : state) {
        cv::threshold(grey, regions, 76, 255, cv::THRESH_BINARY);
        benchmark::DoNotOptimize(cv::connectedComponents(regions, labels, 4, CV_32S));
    }
}
BENCHMARK(BM_OpenCvLabelling)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
#endif

std::filesystem::path TempFolder() {
    std::random_device rd;
    auto path = std::filesystem::temp_directory_path() / ("tinta-fillbench-" + std::to_string(rd()));
    std::filesystem::create_directories(path);
    return path;
}

// The page as the paint texture, and a fill of the seed's region, red and blue by turns.
Texture PageTexture() {
    Texture texture(Edge, Edge);
    std::copy(Page().begin(), Page().end(), texture.Bytes().begin());
    return texture;
}
Color32 FillSeedRegion(Texture& texture, int step) {
    const Color32 colour = step % 2 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255};
    FillRegion(PageArt(), texture.Bytes(), SeedX, SeedY, ToColor(colour), FillShading::Multiply);
    texture.Apply();
    return colour;
}

// One fill as its frame pays for it: the fill, the upload, the journal record and the hand-over of
// the undo image to its worker. The worker's encoding runs between taps, outside the timing, as it
// does between a user's taps (a few a second at most).
void BM_FillStep(benchmark::State& state) {
    const auto folder = TempFolder();
    DataFolder data(folder);
    UndoHistory history(data);
    FillJournal journal(data);
    journal.Start(data.Root() + "/Photo0.journal", {.width = Edge, .height = Edge});
    Texture texture = PageTexture();
    int step = 0;
    for (auto _ : state) {
        const Color32 colour = FillSeedRegion(texture, ++step);
        journal.Append({.kind = JournalStep::Fill, .x = SeedX, .y = SeedY, .colour = colour});
        history.Store(step, texture);
        state.PauseTiming();
        history.Finish();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
}

// The same step with the undo image encoded and written inside the frame, as before the journal.
void BM_FillStepEncodingOnFrame(benchmark::State& state) {
    const auto folder = TempFolder();
    DataFolder data(folder);
    data.CreateFolder(stored::UndoFolder(data));
    Texture texture = PageTexture();
    int step = 0;
    for (auto _ : state) {
        FillSeedRegion(texture, ++step);
        WritePngFile(data, stored::UndoPath(data, step % UndoHistory::KeptSteps), texture);
    }
    std::filesystem::remove_all(folder);
}

void BM_CompletionCheck(benchmark::State& state) {
    std::vector<uint8_t> page(size_t(Edge) * Edge * 4, 200);
    for (int i = 0; i < 20; ++i) std::fill_n(page.begin() + size_t(i) * 50000 * 4, 4, 255);
    for (auto _ : state) benchmark::DoNotOptimize(CountNearWhitePixels(page, 4, MaxWhitePixelsLeft));
}

void BM_LineArtPreparation(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<uint8_t> pixels = Page();
        LineArt::Harden(pixels, 4, 0.4f);
        LineArt art(Edge, Edge, std::move(pixels));
        benchmark::DoNotOptimize(art.RegionCount());
    }
}

// Opens picture 0 of the built assets on the paint plane and runs frames until undo step 0 is stored.
void OpenPicture(benchmark::State& state, bool first) {
    SetLogEnabled(false);
    const auto folder = TempFolder();
    EngineServices services;
    services.dataFolder = std::make_unique<DataFolder>(folder);
    Engine engine(std::move(services));
    PaintControlLogic* logic = nullptr;
    {
        SceneManager::BuildScope scope(engine.Scenes());
        logic = &BuildPaintPlane(engine, nullptr, {});
    }
    engine.RunFrame(1.0 / 60);
    const std::string stepZero = stored::UndoPath(engine.Data(), 0);
    auto open = [&] {
        logic->SetUpPaintPlane("library");
        while (!engine.Data().FileExists(stepZero)) engine.RunFrame(1.0 / 60);
    };
    if (!first) open();
    for (auto _ : state) {
        if (first) {
            state.PauseTiming();
            engine.Prefs().DeleteKey(stored::SavedOriginalKey(0));
            state.ResumeTiming();
        }
        open();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakMiB"] = double(usage.ru_maxrss) / 1024;
    std::filesystem::remove_all(folder);
}

void BM_FirstOpening(benchmark::State& state) {
    OpenPicture(state, true);
}
void BM_SecondOpening(benchmark::State& state) {
    OpenPicture(state, false);
}

BENCHMARK(BM_RegionFill)
    ->Arg(1024)
    ->Arg(2048)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ReferenceQueueFill)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FillStep)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FillStepEncodingOnFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CompletionCheck)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LineArtPreparation)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FirstOpening)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SecondOpening)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tinta

BENCHMARK_MAIN();
