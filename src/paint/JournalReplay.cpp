/*
 * Replays a journal's records in order on an RGBA8 image and hands back the final pixels. Each
 * fill goes onto a stack of active steps and is indexed under its region, so an undo repaints or
 * restores that one region without replaying the rest. Steps taken back wait on a second stack
 * until a redo, and a new fill empties it.
 */
#include "paint/JournalReplay.h"

#include <algorithm>

#include "paint/RegionFill.h"

namespace tinta {

namespace {

class Replay {
public:
    // The parameter base is moved from by the time under is set, so under must point at the
    // member; pixels then copies through it, which relies on the members' declaration order.
    Replay(const LineArt& art, std::vector<uint8_t> base)
        : art(art),
          base(std::move(base)),
          under(&this->base),
          pixels(*under),
          fillsOfRegion(static_cast<size_t>(art.RegionCount())) {}

    void Apply(const JournalRecord& record) {
        switch (record.kind) {
            case JournalStep::Fill:
                redo.clear();
                Fill(record);
                break;
            case JournalStep::Undo:
                // A count larger than the steps held stops at the empty stack. After fills A and
                // B, Undo 2 leaves redo as B, A, so Redo 1 brings back A.
                for (uint32_t i = 0; i < record.value && !active.empty(); ++i) TakeBack();
                break;
            case JournalStep::Redo:
                for (uint32_t i = 0; i < record.value && !redo.empty(); ++i) {
                    const JournalRecord fill = redo.back();
                    redo.pop_back();
                    Fill(fill);
                }
                break;
            case JournalStep::Reset:
                under = &art.Pixels();
                pixels = *under;
                active.clear();
                redo.clear();
                for (auto& fills : fillsOfRegion) fills.clear();
                break;
            case JournalStep::Open:
            case JournalStep::Saved:
                break;
        }
    }

    std::vector<uint8_t> Result() && { return std::move(pixels); }

private:
    void Fill(const JournalRecord& fill) {
        const int region = TappedRegion(art, fill.x, fill.y);
        active.push_back(fill);
        // A tap that hits no region paints nothing but stays in active, so undo counts still match
        // the journal.
        if (region < 0) return;
        Paint(fill);
        fillsOfRegion[static_cast<size_t>(region)].push_back(active.size() - 1);
    }

    void Paint(const JournalRecord& fill) {
        FillRegion(art, pixels, fill.x, fill.y, ToColor(fill.colour), FillShading(fill.shading));
    }

    void TakeBack() {
        const JournalRecord fill = active.back();
        active.pop_back();
        redo.push_back(fill);
        const int region = TappedRegion(art, fill.x, fill.y);
        if (region < 0) return;
        auto& fills = fillsOfRegion[static_cast<size_t>(region)];
        // The last index here is the step just popped from active: both grow and shrink together.
        fills.pop_back();
        if (!fills.empty()) {
            Paint(active[fills.back()]);
            return;
        }
        // x1 is exclusive; the factor 4 turns pixels into bytes.
        for (const LineArt::Span& span : art.RegionSpans(region)) {
            const size_t from = (static_cast<size_t>(span.y) * art.Width() + span.x0) * 4;
            const size_t to = (static_cast<size_t>(span.y) * art.Width() + span.x1) * 4;
            std::copy(under->begin() + from, under->begin() + to, pixels.begin() + from);
        }
    }

    const LineArt& art;
    std::vector<uint8_t> base;
    const std::vector<uint8_t>*
        under;  // what a region shows with no fill: the base, or after a reset the line art
    std::vector<uint8_t> pixels;
    std::vector<JournalRecord> active;               // fills in effect, oldest first
    std::vector<JournalRecord> redo;                 // fills taken back, the next to redo last
    std::vector<std::vector<size_t>> fillsOfRegion;  // indices into active, by region
};

}  // namespace

std::vector<uint8_t> ReplayJournal(const LineArt& art, std::vector<uint8_t> base,
                                   std::span<const JournalRecord> records) {
    Replay replay(art, std::move(base));
    for (const JournalRecord& record : records) replay.Apply(record);
    return std::move(replay).Result();
}

}  // namespace tinta
