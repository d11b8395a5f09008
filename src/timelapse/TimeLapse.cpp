/*
 * Turns a journal of colouring steps into a timed replay that paints into one RGBA canvas. The
 * constructor keeps the fills still in effect and groups them into moments. AdvanceTo begins each
 * moment when its time slot comes: Begin either fills a batch straight into the canvas or prepares
 * one region, which Grow then copies in as a widening disc. Both report the touched pixels through
 * Mark, and TakeChanged hands over the rectangle around them.
 */
#include "timelapse/TimeLapse.h"

#include <algorithm>
#include <cmath>

#include "paint/RegionFill.h"

namespace tinta {

namespace {

// The fills in effect after the records, as the undo history leaves them, and whether a reset came
// (the replay then starts from the bare line art).
std::vector<JournalRecord> SurvivingFills(std::span<const JournalRecord> records, bool& reset) {
    // Two stacks: an undo moves the newest active fill to undone, a redo moves it back, and a new
    // fill drops what could be redone. Fills A and B, undo 1, then fill C leave A and C, and a
    // redo after that does nothing.
    std::vector<JournalRecord> active;
    std::vector<JournalRecord> undone;
    for (const JournalRecord& record : records) {
        switch (record.kind) {
            case JournalStep::Fill:
                undone.clear();
                active.push_back(record);
                break;
            case JournalStep::Undo:
                for (uint32_t i = 0; i < record.value && !active.empty(); ++i) {
                    undone.push_back(active.back());
                    active.pop_back();
                }
                break;
            case JournalStep::Redo:
                for (uint32_t i = 0; i < record.value && !undone.empty(); ++i) {
                    active.push_back(undone.back());
                    undone.pop_back();
                }
                break;
            case JournalStep::Reset:
                active.clear();
                undone.clear();
                reset = true;
                break;
            case JournalStep::Open:
            case JournalStep::Saved:
                break;
        }
    }
    return active;
}

size_t RegionSize(const LineArt& art, int region) {
    size_t pixels = 0;
    for (const LineArt::Span& s : art.RegionSpans(region)) pixels += static_cast<size_t>(s.x1 - s.x0);
    return pixels;
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace

TimeLapse::TimeLapse(const LineArt& art, std::vector<uint8_t> start, std::span<const JournalRecord> records,
                     TimeLapseSettings settings)
    : art(art), settings(settings), canvas(std::move(start)) {
    bool reset = false;
    // Taps that hit no region are dropped here, which lets RegionSize and Begin use the region and
    // its bounds without checking.
    for (const JournalRecord& fill : SurvivingFills(records, reset))
        if (TappedRegion(art, fill.x, fill.y) >= 0) fills.push_back(fill);
    // A start of another size would send the grow's copies beyond the pixels.
    if (reset || canvas.size() != art.Pixels().size()) canvas = art.Pixels();
    after.resize(canvas.size());
    // The first TakeChanged reports the whole page, so whoever copies the pixels starts from a
    // full picture.
    changed = PixelRect{0, 0, art.Width(), art.Height()};

    const double page = static_cast<double>(art.Width()) * art.Height();
    double batched = 0;  // share of the page in the open batch
    for (size_t i = 0; i < fills.size(); ++i) {
        const double share = RegionSize(art, TappedRegion(art, fills[i].x, fills[i].y)) / page;
        const bool tiny = share < settings.tinyShare;
        // With the default shares, fills of 0.0015 of the page gather six to a moment: 0.009 fits
        // under 0.01, 0.0105 does not, so the seventh opens a new one. A growing fill in between
        // also ends the batch, which keeps the fills in journal order.
        if (tiny && !moments.empty() && !moments.back().grows && batched + share <= settings.batchShare) {
            ++moments.back().count;
            batched += share;
            continue;
        }
        moments.push_back({.first = i, .count = 1, .grows = !tiny});
        batched = tiny ? share : 0;
    }
}

float TimeLapse::Duration() const {
    return moments.empty() ? 0 : settings.seconds;
}

// Every moment gets an equal slot: 40 moments in 10 seconds get 0.25 s each, and the grow is cut
// from 0.5 s to 0.25 s to fit. A long jump in time runs through all the moments it passes, in
// order.
void TimeLapse::AdvanceTo(float seconds) {
    if (moments.empty()) return;
    const float slot = settings.seconds / static_cast<float>(moments.size());
    while (next < moments.size() && seconds >= slot * static_cast<float>(next)) {
        // The previous region must be completed first: Begin overwrites the grow fields, and Grow
        // finds its fill through next - 1, which is about to move on.
        if (growing >= 0) Grow(1);
        growStart = slot * static_cast<float>(next);
        growLength = std::min(settings.growSeconds, slot);
        Begin(moments[next++]);
    }
    if (growing >= 0) Grow(growLength > 0 ? (seconds - growStart) / growLength : 1);
}

void TimeLapse::Begin(const Moment& moment) {
    if (!moment.grows) {
        for (size_t i = moment.first; i < moment.first + moment.count; ++i) {
            const JournalRecord& fill = fills[i];
            FillRegion(art, canvas, fill.x, fill.y, ToColor(fill.colour), FillShading(fill.shading),
                       FillPattern(fill.pattern));
            if (const auto bounds = TappedRegionBounds(art, fill.x, fill.y)) Mark(*bounds);
        }
        return;
    }
    const JournalRecord& fill = fills[moment.first];
    FillRegion(art, after, fill.x, fill.y, ToColor(fill.colour), FillShading(fill.shading),
               FillPattern(fill.pattern));
    growing = TappedRegion(art, fill.x, fill.y);
    growBounds = *TappedRegionBounds(art, fill.x, fill.y);
    // A tap at (10, 10) in bounds 0 to 40 by 0 to 20 gives dx 30, dy 10 and a reach of about 31.6,
    // enough for the farthest corner.
    const float dx = std::max(std::abs(fill.x - growBounds.x0), std::abs(growBounds.x1 - fill.x));
    const float dy = std::max(std::abs(fill.y - growBounds.y0), std::abs(growBounds.y1 - fill.y));
    growReach = std::sqrt(dx * dx + dy * dy);
}

// Copies the ending fill into the canvas within a disc around the tap that reaches the whole region
// at progress 1.
void TimeLapse::Grow(float progress) {
    progress = std::clamp(progress, 0.0f, 1.0f);
    const JournalRecord& fill = fills[moments[next - 1].first];
    const float radius = progress * growReach;
    const int width = art.Width();
    for (const LineArt::Span& s : art.RegionSpans(growing)) {
        const float dy = static_cast<float>(s.y - fill.y);
        // Skipping rows outside the disc also keeps the square root below from getting a negative
        // argument.
        if (std::abs(dy) > radius) continue;
        const float half = std::sqrt(radius * radius - dy * dy);
        const int x0 = std::max(s.x0, static_cast<int>(std::ceil(fill.x - half)));
        // Spans exclude x1, hence the + 1: a tap at x 50 with half 3.5 copies pixels 47 to 53.
        const int x1 = std::min(s.x1, static_cast<int>(std::floor(fill.x + half)) + 1);
        if (x0 >= x1) continue;
        const size_t from = (static_cast<size_t>(s.y) * width + x0) * 4;
        const size_t to = (static_cast<size_t>(s.y) * width + x1) * 4;
        std::copy(after.begin() + from, after.begin() + to, canvas.begin() + from);
    }
    const int reach = static_cast<int>(std::ceil(radius));
    Mark(growBounds.Intersect({fill.x - reach, fill.y - reach, fill.x + reach + 1, fill.y + reach + 1}));
    if (progress >= 1) growing = -1;
}

void TimeLapse::Mark(const PixelRect& rect) {
    // An empty rectangle would still stretch the union towards its corners.
    if (rect.Empty()) return;
    changed = changed ? Union(*changed, rect) : rect;
}

std::optional<PixelRect> TimeLapse::TakeChanged() {
    std::optional<PixelRect> taken = changed;
    changed.reset();
    return taken;
}

}  // namespace tinta
