#include "platform/text/internal/TextRasterizerLineBreaker.h"

namespace tinta {

namespace {

// Lines that end inside a word rather than at a word break.
size_t CutWords(std::span<const BreakItem> items, const std::vector<LineRange>& lines, bool fromEnd) {
    size_t cuts = 0;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        // The gap after a line in reading order: before its first item when read from the end.
        const size_t gap = fromEnd ? lines[i].begin : lines[i].end;
        if (gap < items.size() && gap > 0 && items[gap].before != LineBreak::Word && !items[gap].space &&
            !items[gap - 1].space) {
            ++cuts;
        }
    }
    return cuts;
}

}  // namespace

std::vector<LineRange> BreakLines(std::span<const BreakItem> items, int64_t width, bool fromEnd) {
    const size_t n = items.size();
    if (n == 0) return {LineRange{}};

    // k counts in reading order; for a right-to-left text that runs from the last item backwards.
    auto item = [&](size_t k) -> const BreakItem& { return items[fromEnd ? n - 1 - k : k]; };
    auto gapBefore = [&](size_t k) { return items[fromEnd ? n - k : k].before; };

    std::vector<LineRange> lines;
    size_t start = 0;
    while (true) {
        if (!lines.empty()) {
            while (start < n && item(start).space) ++start;
            if (start == n) break;
        }
        int64_t used = 0;
        size_t lastWord = start;
        size_t lastCluster = start;
        size_t k = start;
        bool overflow = false;
        for (; k < n; ++k) {
            if (k > start) {
                const LineBreak gap = gapBefore(k);
                if (gap == LineBreak::Word) lastWord = k;
                if (gap != LineBreak::None) lastCluster = k;
            }
            if (width > 0 && k > start && !item(k).space && used + item(k).advance > width) {
                overflow = true;
                break;
            }
            used += item(k).advance;
        }
        size_t end = n;
        if (overflow) {
            if (lastWord > start) {
                end = lastWord;
            } else if (lastCluster > start) {
                end = lastCluster;
            } else {
                // A cluster wider than the whole line still stays in one piece.
                end = k;
                while (end < n && gapBefore(end) == LineBreak::None) ++end;
            }
        }
        size_t trimmed = end;
        while (trimmed > start && item(trimmed - 1).space) --trimmed;
        lines.push_back(fromEnd ? LineRange{n - trimmed, n - start} : LineRange{start, trimmed});
        if (!overflow) break;
        start = end;
    }
    return lines;
}

std::vector<LineRange> BreakLinesBalanced(std::span<const BreakItem> items, int64_t width, bool fromEnd) {
    std::vector<LineRange> greedy = BreakLines(items, width, fromEnd);
    if (width <= 0 || greedy.size() < 2) return greedy;
    const size_t cuts = CutWords(items, greedy, fromEnd);
    int64_t low = 1;  // a width known to need more lines or cuts, or 1
    int64_t high = width;
    std::vector<LineRange> best = greedy;
    while (high - low > 64) {
        const int64_t middle = low + (high - low) / 2;
        std::vector<LineRange> lines = BreakLines(items, middle, fromEnd);
        if (lines.size() == greedy.size() && CutWords(items, lines, fromEnd) <= cuts) {
            high = middle;
            best = std::move(lines);
        } else {
            low = middle;
        }
    }
    return best;
}

}  // namespace tinta
