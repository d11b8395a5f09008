// A fill as a user feels it: in the whole headless app with the software renderer, from the finger's
// tap on the picture to the end of the frame that shows the filled region (the fill, the upload, the
// journal record, the undo step's hand-over and the redrawn screen), at the default screen size and at
// a large phone's.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "HeadlessSession.h"
#include "platform/Log.h"

namespace tinta {
namespace {

void BM_TapToFrameEnd(benchmark::State& state) {
    SetLogEnabled(false);
    std::random_device seed;
    const auto dataDir = std::filesystem::temp_directory_path() / ("tinta-appfill-" + std::to_string(seed()));
    std::filesystem::create_directories(dataDir);
    {
        HeadlessSession session(dataDir, int(state.range(0)), int(state.range(1)));
        if (!session.Step("wait 6.5") || !session.Step("tap PaintsBoxes0") || !session.Step("wait 1")) {
            state.SkipWithError("the picture did not open");
            return;
        }
        // The wall and the floor of the cat in turn: each tap fills a large region anew.
        const char* taps[] = {"tap-uv 0.3 0.8", "tap-uv 0.5 0.1"};
        int tap = 0;
        for (auto _ : state) {
            if (!session.Step(taps[tap++ % 2])) {
                state.SkipWithError("a tap failed");
                break;
            }
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
}
BENCHMARK(BM_TapToFrameEnd)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tinta

BENCHMARK_MAIN();
