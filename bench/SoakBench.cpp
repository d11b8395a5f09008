// A long headless session of the whole app (10,000 fills, 2,000 undos, 200 picture openings), driven
// by script steps as a user's session would be, sampling resident memory after every opening. Reports
// the growth from the first tenth of the run to the last; the goal is under 5 MB, and the plain build
// exits 1 above it. Not a test: a run takes minutes.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "HeadlessSession.h"
#include "platform/Log.h"

namespace tinta {
namespace {

struct SoakPlan {
    int openings = 200;         // pictures opened from the library, one after another
    int fillsPerOpening = 50;   // taps on the paint plane
    int undosPerOpening = 10;   // one after every fifth fill
    int pictures = 4;           // the first library boxes, visible without scrolling
    int pens = 8;               // the first pens of the paint screen's first page
    double growthGoalMb = 5.0;  // MB from the first tenth's resident size to the last tenth's
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool GrowthIsMeaningful = false;
#else
constexpr bool GrowthIsMeaningful = true;
#endif

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / 1e6;
}

double Mean(const std::vector<double>& values, size_t from, size_t count) {
    return std::accumulate(values.begin() + long(from), values.begin() + long(from + count), 0.0) /
           double(count);
}

int RunSoak(const SoakPlan& plan) {
    SetLogEnabled(false);
    std::random_device seed;
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("tinta-soak-" + std::to_string(seed()));
    std::filesystem::create_directories(dataDir);

    std::vector<double> residentMb;  // after every opening
    bool completed = true;
    const auto start = std::chrono::steady_clock::now();
    {
        HeadlessSession session(dataDir);
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> uv(0.05f, 0.95f);
        completed = session.Step("wait 6.5");  // the loading bar, then the library
        for (int opening = 0; completed && opening < plan.openings; ++opening) {
            const int picture = opening % plan.pictures;
            completed = session.Step("tap PaintsBoxes" + std::to_string(picture));
            // From its second opening on, a picture has saved progress and the library asks first.
            if (completed && opening >= plan.pictures) completed = session.Step("tap ContinueProgressButton");
            completed = completed && session.Step("wait 0.5");
            // A pen of another colour each time, so fills recolour regions instead of only toggling them.
            completed = completed && session.Step("tap Pen" + std::to_string(opening % plan.pens + 1));
            const int fillsPerUndo = plan.fillsPerOpening / plan.undosPerOpening;
            for (int fill = 1; completed && fill <= plan.fillsPerOpening; ++fill) {
                completed = session.Step("tap-uv " + std::to_string(uv(rng)) + " " + std::to_string(uv(rng)));
                if (completed && fill % fillsPerUndo == 0) completed = session.Step("tap UndoButton");
            }
            completed = completed && session.Step("tap BackButton") && session.Step("wait 1");
            residentMb.push_back(ResidentMb());
        }
        std::printf("steps run: %ld\n", session.Steps());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
    if (!completed) return 2;

    const size_t tenth = std::max<size_t>(1, residentMb.size() / 10);
    const double first = Mean(residentMb, 0, tenth);
    const double last = Mean(residentMb, residentMb.size() - tenth, tenth);
    const double peak = *std::max_element(residentMb.begin(), residentMb.end());
    std::printf("openings %d, fills %d, undos %d in %.1f s\n", plan.openings,
                plan.openings * plan.fillsPerOpening, plan.openings * plan.undosPerOpening, seconds);
    std::printf("resident: first tenth %.1f MB, last tenth %.1f MB, peak %.1f MB\n", first, last, peak);
    // The mean of every tenth, so that a steady climb shows apart from a step that levels off.
    std::printf("by tenth (MB):");
    for (size_t from = 0; from + tenth <= residentMb.size(); from += tenth)
        std::printf(" %.1f", Mean(residentMb, from, tenth));
    std::printf("\n");
    const double growth = last - first;
    std::printf("growth %.2f MB (goal: under %.1f MB)%s\n", growth, plan.growthGoalMb,
                growth < plan.growthGoalMb ? "" : " OVER THE GOAL");
    if (!GrowthIsMeaningful) {
        std::printf(
            "AddressSanitizer build: its quarantine of freed blocks fills during the run, so the "
            "growth is no leak figure here; its leak check at exit is\n");
        return 0;
    }
    return growth < plan.growthGoalMb ? 0 : 1;
}

}  // namespace
}  // namespace tinta

// A number as argument sets the openings, for a shorter session with the same mix. scripts/bench.sh
// hands every program Google Benchmark's flags: its filter is honoured, the others mean nothing here.
int main(int argc, char** argv) {
    tinta::SoakPlan plan;
    const std::string filterFlag = "--benchmark_filter=";
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind(filterFlag, 0) == 0) {
            if (!std::regex_search("Soak", std::regex(argument.substr(filterFlag.size())))) return 0;
        } else if (argument.rfind("--", 0) != 0) {
            plan.openings = std::max(1, std::atoi(argument.c_str()));
        }
    }
    return tinta::RunSoak(plan);
}
