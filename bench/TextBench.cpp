// Rendering of a 40-character label at 48 px, with an empty glyph cache (first show of a screen) and
// with a warm one (the same label again). Run with --benchmark_repetitions=10
// --benchmark_report_aggregates_only=true for medians.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/text/ArabicShaper.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextRasterizer.h"

namespace {

using tinta::FontFace;
using tinta::TextRasterizer;
using tinta::TextStyle;

struct Label {
    std::string text;  // 40 characters before shaping
    FontFace face;
};

// The array is built once, on the first call, so the Arabic shaping stays out of the timed loop.
// The index is not checked and must be 0 to 3.
const Label& LabelFor(int64_t index) {
    static const Label labels[] = {
        {"Colour the picture, then share it today!", FontFace::Latin},
        {tinta::ShapeArabic("لون الصورة ثم شاركها مع كل أصدقائك اليوم"), FontFace::Arabic},
        {"ระบายสีภาพให้สวยงามแล้วแบ่งปันกับเพื่อนๆ", FontFace::Thai},
        {"给这幅图画涂上漂亮的颜色，然后和朋友们一起分享吧！画出你心中最美的世界吧！好吗？", FontFace::Cjk},
    };
    return labels[index];
}

// Shared by both benchmarks and built on first use, before any timing starts.
tinta::FontLibrary& Fonts() {
    static tinta::FontLibrary fonts;
    return fonts;
}

void RenderLabel(benchmark::State& state, bool warm) {
    const Label& label = LabelFor(state.range(0));
    TextRasterizer rasterizer(Fonts());
    const TextStyle style{.face = label.face, .pixelSize = 48};
    // This untimed render fills the glyph cache, so even the first warm iteration finds its glyphs
    // there.
    rasterizer.Render(label.text, style);
    for (auto _ : state) {
        // Clearing happens inside the timed loop, so the cold figure includes its cost.
        if (!warm) rasterizer.ClearGlyphCache();
        benchmark::DoNotOptimize(rasterizer.Render(label.text, style));
    }
    // Names the row by script, since the benchmark's own name shows just the index, such as 2 for
    // Thai.
    state.SetLabel(label.face == FontFace::Latin    ? "Latin"
                   : label.face == FontFace::Arabic ? "Arabic"
                   : label.face == FontFace::Thai   ? "Thai"
                                                    : "CJK");
}

void BM_RenderLabelCold(benchmark::State& state) {
    RenderLabel(state, false);
}
void BM_RenderLabelWarm(benchmark::State& state) {
    RenderLabel(state, true);
}

// DenseRange includes both ends, so 0 to 3 covers the four labels; a new label needs a higher end
// here and below.
BENCHMARK(BM_RenderLabelCold)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderLabelWarm)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
