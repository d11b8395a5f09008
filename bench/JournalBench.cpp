// The fill journal's cost per record: what the frame pays (one append; the worker syncs later) and
// what a record costs to be durable against a power cut (the append and its fdatasync), on the disk
// of the data folder's kind (a temporary folder on the same file system, not tmpfs).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "paint/FillJournal.h"
#include "platform/io/AppendFile.h"
#include "platform/io/DataFolder.h"

namespace tinta {
namespace {

std::filesystem::path BenchFolder() {
    std::random_device rd;
    auto path = std::filesystem::path("/var/tmp") / ("tinta-journalbench-" + std::to_string(rd()));
    std::filesystem::create_directories(path);
    return path;
}

const JournalRecord Fill{.kind = JournalStep::Fill, .x = 100, .y = 500, .colour = {255, 0, 0, 255}};

void BM_JournalAppend(benchmark::State& state) {
    const auto folder = BenchFolder();
    {
        DataFolder data(folder);
        FillJournal journal(data);
        journal.Start(data.Root() + "/Photo0.journal", {.width = 1024, .height = 1024});
        for (auto _ : state) benchmark::DoNotOptimize(journal.Append(Fill));
    }
    std::filesystem::remove_all(folder);
}

void BM_JournalAppendAndSync(benchmark::State& state) {
    const auto folder = BenchFolder();
    {
        DataFolder data(folder);
        auto file = data.OpenAppend(data.Root() + "/Photo0.journal", 0);
        uint32_t index = 0;
        for (auto _ : state) {
            file->Append(FillJournal::EncodeRecord(Fill, index++));
            benchmark::DoNotOptimize(file->Sync());
        }
    }
    std::filesystem::remove_all(folder);
}

BENCHMARK(BM_JournalAppend)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_JournalAppendAndSync)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tinta

BENCHMARK_MAIN();
