#include "platform/text/ArabicShaper.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

#include "platform/text/internal/TextRasterizerUtf8.h"

namespace tinta {

namespace {

bool IsHaraka(char32_t c) {
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670;
}

// Bidi controls have done their work once the line is reordered, and the filler marks the slot that a
// lam-alef ligature freed; a renderer would only show them as gaps or boxes.
bool IsLeftoverControl(char32_t c) {
    return c == FRIBIDI_CHAR_FILL || c == 0x200E || c == 0x200F || c == 0x061C ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::u32string PrepareLogical(std::u32string_view line) {
    std::u32string prepared;
    prepared.reserve(line.size());
    for (char32_t c : line) {
        if (IsHaraka(c)) continue;
        prepared.push_back(c >= U'0' && c <= U'9' ? U'\u0660' + (c - U'0') : c);
    }
    return prepared;
}

// One line: the paragraph is right to left, as every text that is shaped belongs to the Arabic
// tables; a Latin word inside it still keeps its own order.
std::u32string ShapeLine(std::u32string_view line) {
    std::vector<FriBidiChar> text(line.begin(), line.end());
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    if (length == 0) return {};

    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    std::vector<FriBidiArabicProp> joining(text.size());
    fribidi_get_bidi_types(text.data(), length, types.data());
    fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                            levels.data()) == 0) {
        return std::u32string(line);
    }
    fribidi_get_joining_types(text.data(), length, joining.data());
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, levels.data(), length, joining.data(),
                  text.data());
    if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), length, 0, direction, levels.data(),
                             text.data(), nullptr) == 0) {
        return std::u32string(line);
    }

    std::u32string visual;
    visual.reserve(text.size());
    for (FriBidiChar c : text) {
        if (!IsLeftoverControl(c)) visual.push_back(c);
    }
    return visual;
}

}  // namespace

std::string ShapeArabic(std::string_view utf8) {
    const std::u32string logical = DecodeUtf8(utf8);
    std::u32string display;
    display.reserve(logical.size());
    size_t lineStart = 0;
    while (true) {
        const size_t lineEnd = std::min(logical.find(U'\n', lineStart), logical.size());
        display +=
            ShapeLine(PrepareLogical(std::u32string_view(logical).substr(lineStart, lineEnd - lineStart)));
        if (lineEnd == logical.size()) break;
        display.push_back(U'\n');
        lineStart = lineEnd + 1;
    }
    return EncodeUtf8(display);
}

}  // namespace tinta
