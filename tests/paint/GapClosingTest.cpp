// The leak-proof fill: small breaks in the strokes are closed, drawn openings and narrow necks are not,
// and on the library's pictures intact art fills as the plain fill does while punched holes (almost)
// never leak. The protocol runs on every third picture here; bench/GapClosingBench runs all 30.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "paint/FillJournal.h"
#include "paint/GapProtocol.h"
#include "paint/JournalReplay.h"
#include "paint/LineArt.h"
#include "paint/RegionFill.h"

namespace tinta::testing {
namespace {

constexpr int Edge = 1024;

// A white page with round-brushed strokes of ink.
class Drawing {
public:
    explicit Drawing(int edge = Edge) : edge(edge), rgba(size_t(edge) * edge * 4, 255) {}

    void Dot(float cx, float cy, float radius, uint8_t grey = 0) {
        for (int y = int(cy - radius) - 1; y <= int(cy + radius) + 1; ++y)
            for (int x = int(cx - radius) - 1; x <= int(cx + radius) + 1; ++x)
                if (x >= 0 && y >= 0 && x < edge && y < edge && std::hypot(x - cx, y - cy) <= radius)
                    std::fill_n(rgba.begin() + (ptrdiff_t(y) * edge + x) * 4, 3, grey);
    }
    void Line(float x0, float y0, float x1, float y1, float width = 6) {
        const int steps = int(std::hypot(x1 - x0, y1 - y0)) + 1;
        for (int i = 0; i <= steps; ++i)
            Dot(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, width / 2);
    }
    // A circle, broken at its right over `gap` rows.
    void Ring(float cx, float cy, float r, int gap = 0, float width = 6) {
        for (float a = 0; a < 2 * 3.14159265f; a += 0.5f / r)
            Dot(cx + r * std::cos(a), cy + r * std::sin(a), width / 2);
        for (int y = int(cy) - gap / 2; y < int(cy) - gap / 2 + gap; ++y)
            for (int x = int(cx + r - width); x <= int(cx + r + width); ++x)
                std::fill_n(rgba.begin() + (ptrdiff_t(y) * edge + x) * 4, 3, uint8_t(255));
    }
    LineArt Art(LineArt::Gaps gaps) const { return LineArt(edge, edge, rgba, gaps); }

    int edge;
    std::vector<uint8_t> rgba;
};

int AreaAt(const LineArt& art, int x, int y) {
    return art.RegionArea(art.RegionAt(x, y));
}

TEST(GapClosing, ClosesSmallBreaksAndLeavesDrawnOpeningsOpen) {
    struct Case {
        const char* what;
        int gap;  // pixels
        int edge;
        bool closed;
    };
    const Case cases[] = {{"a 6 px break", 6, Edge, true},
                          {"an 8 px break", 8, Edge, true},
                          {"a 12 px opening", 12, Edge, false},
                          {"a 16 px break at 2048²", 16, 2 * Edge, true},
                          {"a 4 px break at 512²", 4, Edge / 2, true}};
    for (const Case& c : cases) {
        const float k = c.edge / float(Edge);
        Drawing page(c.edge);
        page.Ring(512 * k, 512 * k, 200 * k, c.gap, 6 * k);
        const LineArt open = page.Art(LineArt::Gaps::Open);
        const LineArt closed = page.Art(LineArt::Gaps::Closed);
        const int centre = int(512 * k), corner = int(20 * k);
        EXPECT_EQ(AreaAt(open, centre, centre), AreaAt(open, corner, corner)) << c.what << " leaks today";
        EXPECT_EQ(closed.RegionAt(centre, centre) != closed.RegionAt(corner, corner), c.closed) << c.what;
        if (c.closed) {
            const float inside = 3.14159265f * (197 * k) * (197 * k);
            EXPECT_NEAR(AreaAt(closed, centre, centre), inside, 0.03 * inside) << c.what;
        }
    }
}

// Every region of the closed map lies in one region of the open map, and every pixel a plain fill
// would colour still belongs to a region: the bridges' own pixels go back to the regions beside them,
// so no white seam stays along a closed break.
TEST(GapClosing, BridgesLeaveNoPixelUnfilled) {
    Drawing page;
    page.Ring(512, 512, 200, 7);
    page.Ring(300, 300, 60, 5);
    page.Line(512, 312, 512, 712);  // a bar through the ring, broken twice below
    for (float y : {400.0f, 450.0f}) page.Dot(512, y, 3, 255);
    const LineArt open = page.Art(LineArt::Gaps::Open);
    const LineArt closed = page.Art(LineArt::Gaps::Closed);
    EXPECT_GT(closed.RegionCount(), open.RegionCount());
    int clear = 0;
    for (int y = 0; y < Edge; ++y)
        for (int x = 0; x < Edge; ++x) {
            if (open.IsLine(x, y)) continue;
            ++clear;
            ASSERT_GE(closed.RegionAt(x, y), 0) << x << ", " << y;
        }
    int total = 0;
    for (int region = 0; region < closed.RegionCount(); ++region) {
        total += closed.RegionArea(region);
        const auto spans = closed.RegionSpans(region);
        const int outer = open.RegionAt(spans.front().x0, spans.front().y);
        for (const LineArt::Span& s : spans)
            for (int x = s.x0; x < s.x1; ++x) ASSERT_EQ(open.RegionAt(x, s.y), outer) << x << ", " << s.y;
    }
    EXPECT_EQ(total, clear);
}

// Prepared on a worker, the map is the one prepared at once; the first query waits for it.
TEST(GapClosing, TheMapMadeInTheBackgroundIsTheSame) {
    Drawing page;
    page.Ring(512, 512, 200, 6);
    const LineArt now = page.Art(LineArt::Gaps::Closed);
    const LineArt later = page.Art(LineArt::Gaps::ClosedInBackground);
    ASSERT_EQ(later.RegionCount(), now.RegionCount());
    EXPECT_TRUE(later.RegionsReady());
    for (int region = 0; region < now.RegionCount(); ++region)
        EXPECT_EQ(later.RegionArea(region), now.RegionArea(region)) << "region " << region;
}

// Ink that comes close without a break, and a stroke that stops short of another one on purpose,
// keep the plain fill's regions.
TEST(GapClosing, NecksAndFreeStrokeEndsStayOpen) {
    Drawing page;
    page.Ring(300, 500, 150);
    page.Ring(606, 500, 150);       // 0 … 6 px of white between the two circles
    page.Line(300, 500, 300, 644);  // a rib from the middle, 3 px short of the circle
    page.Line(700, 100, 700, 340);  // a free stroke whose end is 4 px from the right circle
    page.Line(600, 800, 800, 800);
    page.Line(804 + 6, 806, 900, 900);  // two strokes ending near each other, running apart
    const LineArt open = page.Art(LineArt::Gaps::Open);
    const LineArt closed = page.Art(LineArt::Gaps::Closed);
    ASSERT_EQ(closed.RegionCount(), open.RegionCount());
    for (int region = 0; region < open.RegionCount(); ++region)
        EXPECT_EQ(closed.RegionArea(region), open.RegionArea(region)) << "region " << region;
}

// Both sizes the paint screen prepares: 1024² hardened at 0.4 (large screens), 512² at 0.85 (small).
struct LibrarySize {
    const char* folder;
    float hardening;
};
constexpr LibrarySize LibrarySizes[] = {{"Images/", 0.4f}, {"SmallImages/", 0.85f}};

TEST(GapClosing, LibraryPicturesFillAsBeforeAndHolesDoNotLeak) {
    for (const LibrarySize& size : LibrarySizes) {
        GapFigures intact, holes, plain;
        for (int picture = 0; picture < 30; picture += 3) {
            int edge = 0;
            const std::vector<uint8_t> rgba = LibraryLineArt(picture, size.hardening, edge, size.folder);
            ASSERT_FALSE(rgba.empty()) << size.folder << picture << " was not built";
            intact += IntactAgreement(rgba, edge);
            holes += PunchedHoles(rgba, edge, 1000 + picture);
            plain += PunchedHoles(rgba, edge, 1000 + picture, false);
        }
        ASSERT_GT(intact.taps, 500);
        EXPECT_LE(intact.changed, 0.002 * intact.taps)
            << size.folder << " of " << intact.taps << " intact taps";
        EXPECT_LE(holes.leaks, 0.005 * holes.taps)
            << size.folder << " of " << holes.taps << " taps with holes";
        EXPECT_LE(holes.misses, 0.015 * holes.taps)
            << size.folder << " of " << holes.taps << " taps with holes";
        // The holes are real breaks: the plain fill runs through them.
        EXPECT_GE(plain.leaks, 0.02 * plain.taps)
            << size.folder << " of " << plain.taps << " taps with holes";
    }
}

// A journal made with the plain fill (every colouring stored before the gaps were closed) replays to
// the same image through the closed map: one fill per region, some undone and redone.
TEST(GapClosing, StoredJournalsReplayAsBefore) {
    for (const LibrarySize& size : LibrarySizes) {
        int records = 0, moved = 0;
        for (int picture = 0; picture < 30; picture += 3) {
            int edge = 0;
            const std::vector<uint8_t> rgba = LibraryLineArt(picture, size.hardening, edge, size.folder);
            ASSERT_FALSE(rgba.empty()) << size.folder << picture << " was not built";
            const LineArt open(edge, edge, rgba, LineArt::Gaps::Open);
            const LineArt closed(edge, edge, rgba, LineArt::Gaps::Closed);
            std::vector<JournalRecord> journal{{.kind = JournalStep::Open}};
            bool same = true;
            for (int region = 0; region < open.RegionCount(); ++region) {
                const LineArt::Span s = open.RegionSpans(region).front();
                const auto x = static_cast<uint16_t>(s.x0), y = static_cast<uint16_t>(s.y);
                journal.push_back({.kind = JournalStep::Fill,
                                   .x = x,
                                   .y = y,
                                   .colour = {uint8_t(40 + region * 7), uint8_t(200 - region), 90, 255}});
                if (region % 9 == 8) journal.push_back({.kind = JournalStep::Undo, .value = 2});
                if (region % 9 == 8) journal.push_back({.kind = JournalStep::Redo, .value = 1});
                ++records;
                const bool kept = closed.RegionArea(TappedRegion(closed, x, y)) == open.RegionArea(region);
                moved += !kept;
                same = same && kept;
            }
            if (same) {
                EXPECT_TRUE(ReplayJournal(open, rgba, journal) == ReplayJournal(closed, rgba, journal))
                    << size.folder << picture;
            }
        }
        EXPECT_LE(moved, 0.002 * records) << size.folder << " of " << records << " fills";
    }
}

}  // namespace
}  // namespace tinta::testing
