// The time-lapse of a 100-fill session on a real picture: its export as WebP (512 and 1024) and GIF,
// with the file's size, and the start of an on-screen replay from the data folder.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "core/StoredKeys.h"
#include "paint/FillJournal.h"
#include "paint/LineArt.h"
#include "paint/RegionFill.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Png.h"
#include "platform/render/Texture.h"
#include "timelapse/TimeLapseExport.h"
#include "timelapse/TimeLapseSource.h"

namespace tinta {
namespace {

constexpr int Picture = 3;
constexpr int Fills = 100;

// The picture's hardened line art as the paint screen prepares it.
std::vector<uint8_t> PictureLineArt(int& edge) {
    std::ifstream in(std::string(TINTA_ASSET_DIR) + "/Images/" + std::to_string(Picture) + ".png",
                     std::ios::binary);
    const std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), {}};
    const std::optional<DecodedImage> image = DecodePng(file);
    if (!image) return {};
    Texture texture(image->width, image->height,
                    image->channels == 4 ? TextureFormat::Rgba32 : TextureFormat::Rgb24);
    std::copy(image->bytes.begin(), image->bytes.end(), texture.Bytes().begin());
    std::vector<uint8_t> rgba;
    for (const Color32& c : texture.GetPixels32()) rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    LineArt::Harden(rgba, 4, 0.5f);
    edge = image->width;
    return rgba;
}

// A session of 100 bucket fills as a child makes them: each region once in a random order (the picture's
// regions again, in new colours, when it has fewer), tapped inside, a few undone and redone on the way.
std::vector<JournalRecord> Session(const LineArt& art) {
    std::mt19937 random(7);
    std::vector<int> order(static_cast<size_t>(art.RegionCount()));
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::vector<JournalRecord> records{{.kind = JournalStep::Open}};
    for (int fills = 0; fills < Fills;) {
        std::shuffle(order.begin(), order.end(), random);
        for (size_t i = 0; i < order.size() && fills < Fills; ++i) {
            const LineArt::Span& span = art.RegionSpans(order[i])[0];
            const Color32 colour{uint8_t(random()), uint8_t(random()), uint8_t(random()), 255};
            records.push_back({.kind = JournalStep::Fill,
                               .x = uint16_t((span.x0 + span.x1) / 2),
                               .y = uint16_t(span.y),
                               .colour = colour});
            if (++fills % 20 == 0) {
                records.push_back({.kind = JournalStep::Undo, .value = 1});
                records.push_back({.kind = JournalStep::Redo, .value = 1});
            }
        }
    }
    return records;
}

void Export(benchmark::State& state, TimeLapseFormat format) {
    int edge = 0;
    std::vector<uint8_t> pixels = PictureLineArt(edge);
    if (pixels.empty()) return state.SkipWithError("no picture in the built assets");
    const LineArt art(edge, edge, pixels);
    const std::vector<JournalRecord> records = Session(art);
    TimeLapseExportSettings settings;
    settings.size = static_cast<int>(state.range(0));
    settings.format = format;
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = EncodeTimeLapse(TimeLapse(art, art.Pixels(), records), edge, edge, settings).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["KB"] = static_cast<double>(bytes) / 1024;
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(512)
        ->Arg(1024)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->Repetitions(3)
        ->ReportAggregatesOnly();
}
BENCHMARK_CAPTURE(Export, WebP, TimeLapseFormat::WebP)->Apply(Sizes);
BENCHMARK_CAPTURE(Export, Gif, TimeLapseFormat::Gif)->Apply(Sizes);

// From the tap to the first frame: the journal, line art and start image read from the data folder,
// the line art labelled, the history walked and the first pixels ready to upload.
void BM_ReplayStart(benchmark::State& state) {
    int edge = 0;
    std::vector<uint8_t> pixels = PictureLineArt(edge);
    if (pixels.empty()) return state.SkipWithError("no picture in the built assets");
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "tinta-timelapse-bench";
    std::filesystem::create_directories(root);
    DataFolder data(root);
    data.CreateFolder(stored::JournalFolder(data));
    data.CreateFolder(stored::OriginalFolder(data));
    data.Write(stored::OriginalPath(data, Picture), EncodePng(edge, edge, 4, pixels));
    const LineArt art(edge, edge, pixels);
    std::vector<uint8_t> journal = FillJournal::EncodeHeader(
        {.width = edge, .height = edge, .lineArtHash = FillJournal::HashLineArt(pixels)});
    const std::vector<JournalRecord> records = Session(art);
    for (size_t i = 0; i < records.size(); ++i) {
        const std::vector<uint8_t> record = FillJournal::EncodeRecord(records[i], static_cast<uint32_t>(i));
        journal.insert(journal.end(), record.begin(), record.end());
    }
    data.Write(stored::JournalPath(data, Picture), journal);
    for (auto _ : state) {
        TimeLapseSource source = LoadTimeLapseSource(data, Picture);
        TimeLapse replay(*source.art, std::move(source.start), source.records);
        replay.AdvanceTo(0);
        benchmark::DoNotOptimize(replay.Pixels().data());
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_ReplayStart)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
}  // namespace tinta

BENCHMARK_MAIN();
