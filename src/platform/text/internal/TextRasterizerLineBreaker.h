// Where the lines of a shaped paragraph end when it is wrapped to a width.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tinta {

// How good a place the gap just before an item is for ending a line.
enum class LineBreak : uint8_t {
    None,     // inside a cluster: never
    Cluster,  // between clusters of one word: only when a word alone is wider than the line
    Word,     // at a space or between CJK characters
};

struct BreakItem {
    int32_t advance = 0;                 // 1/64 pixels
    bool space = false;                  // may hang past the line's end; dropped at line ends
    LineBreak before = LineBreak::None;  // the gap between the previous item and this one
};

struct LineRange {
    size_t begin = 0;  // items [begin, end), spaces at the line's ends already left out
    size_t end = 0;
    bool operator==(const LineRange&) const = default;
};

// Greedy breaking: as many items per line as fit in `width` (1/64 pixels; 0 or less = no limit); a
// word wider than the line is split between clusters. With fromEnd the items are in visual order of a
// right-to-left text, so lines are filled from the last item backwards and the first line returned is
// the one that holds the last items.
std::vector<LineRange> BreakLines(std::span<const BreakItem> items, int64_t width, bool fromEnd);

// The same number of lines as the greedy breaking, at the narrowest width that keeps that number and
// cuts no more words: the lines come out about equally long, so no word stands alone on the last one.
std::vector<LineRange> BreakLinesBalanced(std::span<const BreakItem> items, int64_t width, bool fromEnd);

}  // namespace tinta
