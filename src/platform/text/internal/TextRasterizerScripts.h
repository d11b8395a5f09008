// Character classes the rasteriser needs: which font draws a character, where a line may break,
// what never needs a glyph.
#pragma once

#include <hb.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/FontLibrary.h"
#include "platform/text/internal/TextRasterizerLineBreaker.h"

namespace tinta {

// Characters [begin, end) of one script drawn with one font; font is nullptr when none is loaded.
struct ScriptRun {
    size_t begin = 0;
    size_t end = 0;
    LoadedFont* font = nullptr;
    hb_script_t script = HB_SCRIPT_COMMON;
};

// Spaces, digits and punctuation take the script of the text around them and stay in its font when
// it has them, so a sentence is not cut into runs at every space.
std::vector<ScriptRun> SplitIntoRuns(std::u32string_view text, FontFace preferred, FontLibrary& fonts);

// Tabs become spaces; other control characters go, as no font draws them.
std::u32string PrepareForShaping(std::u32string_view paragraph);

bool IsArabicPresentationForm(char32_t c);
// Format and control characters that are invisible by design and never count as missing.
bool IsIgnorable(char32_t c);
bool IsBreakingSpace(char32_t c);
// The kind of break between the glyph of cluster `before` and the next glyph, of cluster `after`.
LineBreak BreakBetween(std::u32string_view text, size_t before, size_t after);
// For each character, whether a Thai word begins there right after another one. Thai leaves no space
// between words, so libthai's dictionary finds them; empty when the text holds no Thai.
std::vector<bool> ThaiWordStarts(std::u32string_view text);

}  // namespace tinta
