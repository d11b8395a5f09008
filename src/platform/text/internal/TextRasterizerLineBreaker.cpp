#include "platform/text/internal/TextRasterizerLineBreaker.h"

namespace tinta {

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

}  // namespace tinta
