#include "platform/text/internal/TextRasterizerScripts.h"

#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include <algorithm>
#include <array>
#include <memory>

namespace tinta {

namespace {

bool IsWeak(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

// Scripts with a face of their own go to it first. Latin does not: a preferred face (the Thai one
// for the Thai tables) draws the Latin letters of its text too when it has them.
bool DedicatedFace(hb_script_t script, FontFace& face) {
    switch (script) {
        case HB_SCRIPT_ARABIC:
            face = FontFace::Arabic;
            return true;
        case HB_SCRIPT_THAI:
            face = FontFace::Thai;
            return true;
        case HB_SCRIPT_HAN:
        case HB_SCRIPT_HIRAGANA:
        case HB_SCRIPT_KATAKANA:
        case HB_SCRIPT_HANGUL:
        case HB_SCRIPT_BOPOMOFO:
            face = FontFace::Cjk;
            return true;
        default:
            return false;
    }
}

struct FaceOrder {
    std::array<FontFace, FontFaceCount + 2> faces{};
    size_t count = 0;

    void Add(FontFace face) {
        for (size_t i = 0; i < count; ++i) {
            if (faces[i] == face) return;
        }
        faces[count++] = face;
    }
};

FaceOrder OrderFor(hb_script_t script, FontFace preferred) {
    FaceOrder order;
    FontFace dedicated;
    if (DedicatedFace(script, dedicated)) order.Add(dedicated);
    order.Add(preferred);
    for (int i = 0; i < FontFaceCount; ++i) order.Add(static_cast<FontFace>(i));
    return order;
}

LoadedFont* AnyFont(FontLibrary& fonts, FontFace preferred) {
    if (LoadedFont* font = fonts.FontOf(preferred)) return font;
    for (int i = 0; i < FontFaceCount; ++i) {
        if (LoadedFont* font = fonts.FontOf(static_cast<FontFace>(i))) return font;
    }
    return nullptr;
}

// Han, kana, CJK symbols and full-width forms; Hangul is left out as Korean breaks at spaces.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF && !(c >= 0x3130 && c <= 0x318F)) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Closing marks, small kana and the long-vowel mark stay with the character before them.
bool NoBreakBefore(char32_t c) {
    static constexpr std::u32string_view closing =
        U"、。，．：；？！）」』】〕〉》・ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ々),.:;?!%"
        U"\uFF09\uFF0C\uFF0E\uFF01\uFF1F"
        U"\uFF1A\uFF1B";
    return closing.find(c) != std::u32string_view::npos;
}

// Thai has no spaces between words; when a word must be split, a leading vowel stays with the
// consonant after it and a following vowel with the one before.
bool IsThaiLeadingVowel(char32_t c) {
    return c >= 0x0E40 && c <= 0x0E44;
}
bool IsThaiFollowingVowel(char32_t c) {
    return c == 0x0E30 || c == 0x0E32 || c == 0x0E33 || c == 0x0E45 || c == 0x0E46;
}

bool NoBreakAfter(char32_t c) {
    static constexpr std::u32string_view opening = U"（「『【〔〈《(\uFF08";
    return opening.find(c) != std::u32string_view::npos;
}

}  // namespace

std::vector<ScriptRun> SplitIntoRuns(std::u32string_view text, FontFace preferred, FontLibrary& fonts) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> own(text.size());
    std::vector<hb_script_t> resolved(text.size(), HB_SCRIPT_INVALID);
    hb_script_t last = HB_SCRIPT_INVALID;
    for (size_t i = 0; i < text.size(); ++i) {
        own[i] = hb_unicode_script(unicode, text[i]);
        if (!IsWeak(own[i])) last = own[i];
        resolved[i] = last;
    }
    // Leading weak characters take the first script that follows them.
    hb_script_t next = last == HB_SCRIPT_INVALID ? HB_SCRIPT_COMMON : last;
    for (size_t i = text.size(); i-- > 0;) {
        if (!IsWeak(own[i])) next = own[i];
        if (resolved[i] == HB_SCRIPT_INVALID) resolved[i] = next;
    }

    std::vector<ScriptRun> runs;
    LoadedFont* previous = nullptr;
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        LoadedFont* font = nullptr;
        if (previous != nullptr && IsWeak(own[i]) &&
            (IsIgnorable(c) || FontLibrary::HasGlyph(*previous, c))) {
            font = previous;
        } else {
            const FaceOrder order = OrderFor(resolved[i], preferred);
            font = fonts.FontWithGlyph(c, std::span(order.faces.data(), order.count));
        }
        // A character nothing can draw stays in the run around it and shows as that font's box.
        if (font == nullptr) font = previous != nullptr ? previous : AnyFont(fonts, preferred);
        previous = font;
        if (!runs.empty() && runs.back().font == font && runs.back().script == resolved[i]) {
            runs.back().end = i + 1;
        } else {
            runs.push_back({i, i + 1, font, resolved[i]});
        }
    }
    return runs;
}

std::u32string PrepareForShaping(std::u32string_view paragraph) {
    std::u32string prepared;
    prepared.reserve(paragraph.size());
    for (char32_t c : paragraph) {
        if (c == U'\t') {
            prepared.push_back(U' ');
        } else if (c >= 0x20 && c != 0x7F) {
            prepared.push_back(c);
        }
    }
    return prepared;
}

bool IsArabicPresentationForm(char32_t c) {
    return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

bool IsIgnorable(char32_t c) {
    return c < 0x20 || c == 0x7F || c == 0xAD || c == 0x034F || c == 0x061C || (c >= 0x180B && c <= 0x180F) ||
           (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || (c >= 0xE0000 && c <= 0xE0FFF);
}

bool IsBreakingSpace(char32_t c) {
    return c == 0x20 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B && c != 0x2007) || c == 0x205F ||
           c == 0x3000;
}

std::vector<bool> ThaiWordStarts(std::u32string_view text) {
    const auto isThai = [](char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; };
    if (std::none_of(text.begin(), text.end(), isThai)) return {};
    // One breaker for the process: loading the dictionary costs more than breaking a text.
    static const std::unique_ptr<ThBrk, void (*)(ThBrk*)> breaker(th_brk_new(nullptr), th_brk_delete);
    std::vector<bool> starts(text.size(), false);
    if (!breaker) return starts;
    const std::wstring wide(text.begin(), text.end());
    std::vector<int> positions(text.size());
    const int count = th_brk_wc_find_breaks(breaker.get(), reinterpret_cast<const thwchar_t*>(wide.c_str()),
                                            positions.data(), positions.size());
    for (int i = 0; i < count; ++i) {
        const size_t at = static_cast<size_t>(positions[i]);
        if (at > 0 && at < text.size() && isThai(text[at - 1]) && isThai(text[at])) starts[at] = true;
    }
    return starts;
}

LineBreak BreakBetween(std::u32string_view text, size_t before, size_t after) {
    if (before == after) return LineBreak::None;
    const char32_t a = text[before];
    const char32_t b = text[after];
    if (IsBreakingSpace(a) || IsBreakingSpace(b)) return LineBreak::Word;
    if ((IsCjk(a) || IsCjk(b)) && !NoBreakBefore(b) && !NoBreakAfter(a)) return LineBreak::Word;
    if (IsThaiLeadingVowel(a) || IsThaiFollowingVowel(b)) return LineBreak::None;
    return LineBreak::Cluster;
}

}  // namespace tinta
