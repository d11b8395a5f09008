/*
 * Checks text rendering from font choice to finished pixels: splitting text into runs by script,
 * finding glyphs, breaking lines, aligning them and reusing cached glyphs. Most tests render a
 * string and compare measurements of the image, such as line widths, missing glyphs and inked
 * pixels, with those of other renders, so few depend on the exact metrics of a font. The break
 * rules and the line breaker are also called directly, on hand-made input without fonts. The
 * expected font file names and missing glyph counts do depend on the fonts installed on the
 * machine.
 */
#include "platform/text/TextRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/text/ArabicShaper.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/internal/TextRasterizerLineBreaker.h"
#include "platform/text/internal/TextRasterizerScripts.h"
#include "platform/text/internal/TextRasterizerUtf8.h"

namespace tinta {
namespace {

// Loading fonts costs more than all the tests together, so they share one library.
FontLibrary& Fonts() {
    // Built on the first call and kept until the program ends, so references to it and pointers to
    // its fonts stay usable in every test.
    static FontLibrary fonts;
    return fonts;
}

// Uses a new rasterizer for each call. A test about glyphs kept between renders has to hold its
// own rasterizer instead.
TextImage Render(std::string_view text, TextStyle style = {}) {
    TextRasterizer rasterizer(Fonts());
    return rasterizer.Render(text, style);
}

int CoveredPixels(const TextImage& image) {
    // Counts pixels at least half covered, so the faint edges of antialiased glyphs do not pass
    // for ink.
    return static_cast<int>(
        std::count_if(image.coverage.begin(), image.coverage.end(), [](uint8_t c) { return c >= 128; }));
}

// The face defaults to Latin, which also serves the Cyrillic and Vietnamese samples; only the
// Arabic, Thai and Chinese, Japanese and Korean entries name another one.
struct LanguageSample {
    const char* language;
    const char* sample;
    const char* displayName;
    FontFace face = FontFace::Latin;
};

const LanguageSample languageSamples[] = {
    {"English", "Colour the picture", "ENGLISH"},
    {"French", "Colorie l'image, c'est très joli", "FRANÇAIS"},
    {"Spanish", "Colorea el dibujo, ¡qué bonito!", "ESPAÑOL"},
    {"Russian", "Раскрась картинку", "PУССКИЙ"},
    {"Portuguese", "Pinte a ilustração", "PORTUGUÊS"},
    {"German", "Färbe das Bild bunt – schön!", "DEUTSCH"},
    {"Arabic", "لوّن الصورة ٣ مرات أو 12", "العربية", FontFace::Arabic},
    {"Dutch", "Kleur de tekening in", "NEDERLANDS"},
    {"Turkish", "Çizimi boyayın, ışıl ışıl olsun", "TÜRK"},
    {"Danish", "Farvelæg billedet på én gang", "DANSKE"},
    {"Italian", "Colora il disegno, è facile", "ITALIANO"},
    {"Vietnamese", "Tô màu bức tranh thật đẹp", "VIỆT"},
    {"Malay", "Warnakan gambar ini", "MELAYU"},
    {"Indonesian", "Warnai gambar ini", "INDONESIA"},
    {"Thai", "ระบายสีภาพให้สวยงาม", "ภาษาไทย", FontFace::Thai},
    {"Polish", "Pokoloruj obrazek i ciesz się", "POLISH"},
    {"Serbian", "Oboji crtež šarenim bojama", "SRPSKI"},
    {"Croatian", "Oboji sliku čarobnim bojama", "HRVATSKI"},
    {"Chinese", "给图画涂上漂亮的颜色。為圖畫塗色", "漢語", FontFace::Cjk},
    {"Norwegian", "Fargelegg bildet, så fint!", "NORWEGIAN"},
    {"Swedish", "Färglägg bilden", "SWEDISH"},
    {"Japanese", "イラストに色をぬろう", "日本語", FontFace::Cjk},
    {"Czech", "Vybarvi obrázek, je to zábava", "CZECH"},
    {"Korean", "그림을 색칠해 보세요", "한국어", FontFace::Cjk},
    {"Hungarian", "Színezd ki a képet, ügyes vagy", "HUNGARIAN"},
    {"Romanian", "Colorează desenul și bucură-te", "ROMANIAN"},
};

TEST(TextRasterizer, EveryLanguageRendersWithoutMissingGlyphs) {
    for (const LanguageSample& language : languageSamples) {
        // Each text is copied into a string, since the Arabic ones are replaced by their shaped
        // form before rendering.
        for (std::string text : {language.sample, language.displayName}) {
            if (language.face == FontFace::Arabic) text = ShapeArabic(text);
            const TextImage image = Render(text, {.face = language.face, .pixelSize = 32});
            EXPECT_EQ(image.missingGlyphs, 0) << language.language << ": " << text;
            EXPECT_GT(CoveredPixels(image), 40) << language.language << ": " << text;
            // Coverage holds one byte per pixel with no padding between rows. The cast makes the
            // multiplication run in size_t rather than int.
            EXPECT_EQ(image.coverage.size(), static_cast<size_t>(image.width) * image.height);
        }
    }
}

// Each run as "text=font file", to compare in one readable line.
std::string DescribeRuns(std::u32string_view text, FontFace preferred) {
    std::string description;
    for (const ScriptRun& run : SplitIntoRuns(text, preferred, Fonts())) {
        // A run may have no font at all; it is then described as "none" instead of following a
        // null pointer.
        const std::string file = run.font != nullptr ? run.font->file : "none";
        // A run is the half-open range from begin to end, counted in code points. For "none" no
        // slash is found, npos + 1 wraps to 0, and the whole word is kept.
        description += EncodeUtf8(text.substr(run.begin, run.end - run.begin)) + "=" +
                       file.substr(file.find_last_of('/') + 1) + "; ";
    }
    return description;
}

TEST(TextRasterizer, SplitsRunsByScriptAndKeepsSpacesWithTheirWords) {
    // Each space stays with the run before it, so "Hi " is one run. The last character is an
    // Arabic presentation form, which picks the Arabic font although the preferred face is Latin.
    EXPECT_EQ(
        DescribeRuns(U"Hi Жук ภาษา 漢語 한국 \uFEFB", FontFace::Latin),
        "Hi =DejaVuSans-Bold.ttf; Жук =DejaVuSans-Bold.ttf; ภาษา =Loma-Bold.ttf; 漢語 =NotoSansCJK-Bold.ttc; "
        "한국 =NotoSansCJK-Bold.ttc; \uFEFB=NotoSansArabic-Bold.ttf; ");
    // The Thai face draws the Latin letters of a Thai text as well.
    EXPECT_EQ(DescribeRuns(U"OK ภาษา", FontFace::Thai), "OK =Loma-Bold.ttf; ภาษา=Loma-Bold.ttf; ");
}

TEST(TextRasterizer, CountsOnlyCharactersThatNeedAGlyphAndHaveNone) {
    // The first text is written as two literals because a hex escape takes in every hex digit that
    // follows: in "\xB8B" the letter B would become part of the escape.
    const struct {
        const char* text;
        int missing;
    } cases[] = {
        {"A\xCD\xB8"
         "B",
         1},                                      // U+0378 is unassigned: no font has it
        {"a\u200Bb\u200Dc\r\td\xEF\xBB\xBF", 0},  // invisible controls and format characters
        {"\xFF broken", 0},                       // invalid UTF-8 shows the replacement character
    };
    for (const auto& c : cases) {
        const TextImage image = Render(c.text);
        EXPECT_EQ(image.missingGlyphs, c.missing) << c.text;
        // Each text also has ordinary letters, so there must be ink whatever happens to the odd
        // characters.
        EXPECT_GT(CoveredPixels(image), 0) << c.text;
    }
}

// A font library that sees only the fonts of one folder, as on a machine without the wanted fonts.
std::unique_ptr<FontLibrary> LibraryWithFontsFrom(const std::filesystem::path& fontDir) {
    const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "tinta-fonts";
    std::filesystem::create_directories(root / "cache");
    // The file is named after the font folder, so each folder gets its own configuration, while
    // the cache folder is shared.
    const std::filesystem::path config = root / (fontDir.filename().string() + ".conf");
    // The stream is a temporary that ends with this statement, which flushes and closes the file
    // before the library is created and Fontconfig reads it.
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << fontDir.string()
                          << "</dir><cachedir>" << (root / "cache").string() << "</cachedir></fontconfig>\n";
    const char* previous = std::getenv("FONTCONFIG_FILE");
    // The value is copied because the pointer from getenv may no longer be valid after setenv
    // changes the same variable.
    const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
    setenv("FONTCONFIG_FILE", config.c_str(), 1);
    SetLogEnabled(false);
    // Has to be created while the variable points at the new file. The variable is put back
    // afterwards, or unset if it was not set before, so later code in the process sees the usual
    // configuration.
    auto library = std::make_unique<FontLibrary>();
    SetLogEnabled(true);
    if (saved) {
        setenv("FONTCONFIG_FILE", saved->c_str(), 1);
    } else {
        unsetenv("FONTCONFIG_FILE");
    }
    return library;
}

TEST(TextRasterizer, MissingFontsFallBackToWhatIsInstalled) {
    const std::filesystem::path emptyDir = std::filesystem::path(testing::TempDir()) / "tinta-no-fonts";
    std::filesystem::create_directories(emptyDir);
    // The sample has 13 characters: 6 letters, a space, 4 Thai characters, a space and 1 Han
    // character. Without Thai and Han fonts 4 + 1 = 5 are missing; without any font all 13 are.
    const struct {
        std::filesystem::path fontDir;
        int missing;  // of the sample below
        bool drawn;
    } cases[] = {
        {"/usr/share/fonts/truetype/dejavu", 5, true},  // no Thai, no Han: those five are boxes
        {emptyDir, 13, false},                          // nothing to draw with, not even the spaces
    };
    for (const auto& c : cases) {
        // Declared before the rasterizer that uses it, and therefore destroyed after it.
        auto fonts = LibraryWithFontsFrom(c.fontDir);
        TextRasterizer rasterizer(*fonts);
        const TextImage image = rasterizer.Render("Colour ภาษา 漢", {.face = FontFace::Thai});
        EXPECT_EQ(image.missingGlyphs, c.missing) << c.fontDir;
        EXPECT_EQ(CoveredPixels(image) > 0, c.drawn) << c.fontDir;
    }
}

TEST(TextRasterizer, EveryFaceIsBoldLikeTheLatinOne) {
    for (const FontFace face : {FontFace::Latin, FontFace::Arabic, FontFace::Thai, FontFace::Cjk}) {
        const LoadedFont* font = Fonts().FontOf(face);
        // Stops the test here, since the next line follows the pointer.
        ASSERT_NE(font, nullptr);
        EXPECT_TRUE(font->face->style_flags & FT_STYLE_FLAG_BOLD) << font->file;
    }
}

TEST(TextRasterizer, EmptyTextAndEmptyLines) {
    const TextImage empty = Render("");
    EXPECT_EQ(empty.width, 0);
    EXPECT_EQ(empty.height, 0);
    EXPECT_TRUE(empty.lineWidths.empty());

    const TextImage lines = Render("a\n\nb", {.pixelSize = 20, .lineSpacing = 1.5f});
    ASSERT_EQ(lines.lineWidths.size(), 3u);
    EXPECT_EQ(lines.lineWidths[1], 0);
    // The first baseline lies one ascent below the top, and each further line adds one line
    // height. Three lines therefore need two steps, and the empty line in the middle takes up as
    // much height as the others.
    EXPECT_EQ(lines.height, lines.ascent + 2 * lines.lineHeight + lines.descent);
    EXPECT_GT(lines.lineHeight, 20);
}

TEST(TextRasterizer, WrapsAtTheLastSpaceThatFits) {
    const TextStyle style{.pixelSize = 32};
    const int firstLine = Render("one two", style).layoutWidth;
    const int secondLine = Render("three", style).layoutWidth;
    TextStyle wrapped = style;
    // The 4 spare pixels absorb rounding but are too few for another word, so the break has to
    // come after "two".
    wrapped.wrapWidth = firstLine + 4;
    const TextImage image = Render("one two three", wrapped);
    ASSERT_EQ(image.lineWidths.size(), 2u);
    // The line has the width of "one two" alone, so the space at the break does not count.
    EXPECT_NEAR(image.lineWidths[0], firstLine, 1);
    EXPECT_NEAR(image.lineWidths[1], secondLine, 1);
    EXPECT_EQ(image.height, image.ascent + image.lineHeight + image.descent);
}

TEST(TextRasterizer, TextWithoutSpacesStillFitsTheWidth) {
    const struct {
        const char* text;
        FontFace face;
    } cases[] = {
        {"Supercalifragilistic", FontFace::Latin},
        {"给图画涂上漂亮的颜色吧", FontFace::Cjk},
        {"ระบายสีภาพให้สวยงาม", FontFace::Thai},
    };
    for (const auto& c : cases) {
        const TextImage image = Render(c.text, {.face = c.face, .pixelSize = 32, .wrapWidth = 100});
        EXPECT_GE(image.lineWidths.size(), 2u) << c.text;
        // The limit holds for every line, even where a word has to be split to keep it.
        for (int width : image.lineWidths) EXPECT_LE(width, 100) << c.text;
        EXPECT_EQ(image.missingGlyphs, 0);
    }
}

TEST(TextRasterizer, WrappedArabicStartsWithTheRightmostWord) {
    const TextStyle style{.face = FontFace::Arabic, .pixelSize = 32};
    // Shaped into display order, and left for HarfBuzz to join.
    for (auto prepare : {+[](const char* text) { return ShapeArabic(text); },
                         +[](const char* text) { return std::string(text); }}) {
        const int firstWord = Render(prepare("من"), style).layoutWidth;
        const int secondWord = Render(prepare("الصورة"), style).layoutWidth;
        // Makes sure the two orders can be told apart: were the words about equally wide, the
        // checks below would pass with the lines swapped.
        ASSERT_GT(secondWord, firstWord + 10);
        TextStyle wrapped = style;
        // Wide enough for the longer second word but not for both words, so exactly one break is
        // needed.
        wrapped.wrapWidth = secondWord + 2;
        const TextImage image = Render(prepare("من الصورة"), wrapped);
        ASSERT_EQ(image.lineWidths.size(), 2u);
        EXPECT_NEAR(image.lineWidths[0], firstWord, 1);
        EXPECT_NEAR(image.lineWidths[1], secondWord, 1);
    }
}

// Centre of the ink of the last line, whose rows lie below the first line's baseline.
double InkCentreOfLastLine(const TextImage& image) {
    int minX = image.width;
    int maxX = -1;
    // Starts two rows below the baseline to skip soft edges of the first line. That line must have
    // no descenders, or their ink would be measured as well.
    const int firstRowBelow = image.ascent + 2;  // counted from the top
    for (int yFromTop = firstRowBelow; yFromTop < image.height; ++yFromTop) {
        for (int x = 0; x < image.width; ++x) {
            // Image rows are counted from the bottom, so the row from the top is turned round: 0
            // becomes height - 1.
            if (image.At(x, image.height - 1 - yFromTop) >= 128) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
        }
    }
    // The + 1 takes in the right edge of the last pixel: ink in columns 10 to 13 has its centre at
    // (10 + 13 + 1) / 2 = 12.
    return (minX + maxX + 1) / 2.0;
}

TEST(TextRasterizer, AlignsEachLineWithinTheWidestOne) {
    for (TextAlignment alignment : {TextAlignment::Left, TextAlignment::Center, TextAlignment::Right}) {
        const TextImage image = Render("WWWWWWWW\nii", {.pixelSize = 32, .alignment = alignment});
        ASSERT_EQ(image.lineWidths.size(), 2u);
        // The room left beside the short line. With a layout 200 wide and a line of 20 the slack
        // is 180, so the line starts at 0, 90 or 180 for left, centre and right.
        const int slack = image.layoutWidth - image.lineWidths[1];
        const int offset = alignment == TextAlignment::Left     ? 0
                           : alignment == TextAlignment::Center ? slack / 2
                                                                : slack;
        // The layout begins at originX within the image, so the offset is added to that and not to
        // the image's edge.
        const double expected = image.originX + offset + image.lineWidths[1] / 2.0;
        EXPECT_NEAR(InkCentreOfLastLine(image), expected, 2.5) << static_cast<int>(alignment);
    }
}

TEST(TextRasterizer, CachedGlyphsDrawTheSameAsFreshOnes) {
    TextRasterizer rasterizer(Fonts());
    const TextStyle style{.pixelSize = 40};
    const TextImage cold = rasterizer.Render("Colour 123 ภาษา", style);
    const size_t cached = rasterizer.CachedGlyphCount();
    EXPECT_GT(cached, 0u);
    const TextImage warm = rasterizer.Render("Colour 123 ภาษา", style);
    // An unchanged count shows that the second render found all its glyphs in the cache.
    EXPECT_EQ(rasterizer.CachedGlyphCount(), cached);
    EXPECT_EQ(warm.coverage, cold.coverage);
    rasterizer.Render("Colour", {.pixelSize = 20});
    // The same letters at another size add new entries, so a glyph cached at 40 pixels is not
    // reused at 20.
    EXPECT_GT(rasterizer.CachedGlyphCount(), cached);
}

TEST(TextRasterizer, BreakRulesBetweenCharacters) {
    // Word marks the places where a line prefers to end, Cluster those used only when a word has
    // to be split, and None those where no break is allowed. Closing punctuation stays with the
    // character before it, an opening bracket with the one after it, and a Thai vowel with its
    // consonant.
    const struct {
        std::u32string pair;
        LineBreak expected;
    } cases[] = {
        {U"a ", LineBreak::Word},      {U"ab", LineBreak::Cluster},   {U"漢語", LineBreak::Word},
        {U"語a", LineBreak::Word},     {U"漢。", LineBreak::Cluster}, {U"「漢", LineBreak::Cluster},
        {U"한국", LineBreak::Cluster}, {U"กข", LineBreak::Cluster},   {U"เก", LineBreak::None},
        {U"กา", LineBreak::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BreakBetween(c.pair, 0, c.pair.size() - 1), c.expected) << EncodeUtf8(c.pair);
    }
}

TEST(TextRasterizer, ThaiBreaksBetweenWordsOnly) {
    // แสดง|ที่|มา: "show" and "origin"; no break inside แสดง.
    const std::vector<bool> starts = ThaiWordStarts(U"แสดงที่มา");
    // The text has nine code points, counting vowel signs and tone marks, and the result has one
    // entry for each. Index 4 is the first letter of ที่.
    ASSERT_EQ(starts.size(), 9u);
    EXPECT_TRUE(starts[4]);
    EXPECT_FALSE(starts[1] || starts[2] || starts[3]);
    // Text without Thai gives an empty list rather than one full of false, so a caller must check
    // the size before indexing.
    EXPECT_TRUE(ThaiWordStarts(U"no Thai here").empty());

    // มา|แสดง wrapped a little wider than มาแสด: the line ends after มา, not inside แสดง.
    TextRasterizer rasterizer(Fonts());
    TextStyle style{.face = FontFace::Thai, .pixelSize = 20};
    const int firstWord = rasterizer.Render("มา", style).layoutWidth;
    // At this width all but the last letter of แสดง would fit, so breaking at the last possible
    // cluster would cut the word.
    style.wrapWidth = rasterizer.Render("มาแสด", style).layoutWidth + 1;
    const TextImage wrapped = rasterizer.Render("มาแสดง", style);
    ASSERT_EQ(wrapped.lineWidths.size(), 2u);
    EXPECT_NEAR(wrapped.lineWidths[0], firstWord, 1);
}

// One item per character: lower case starts a new cluster, upper case continues the one before,
// a space is a space; every item is one pixel wide.
std::vector<BreakItem> Items(std::string_view pattern) {
    std::vector<BreakItem> items;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // Advances are in 64ths of a pixel, as FreeType measures them, so 64 is one pixel; the
        // test below multiplies its widths by 64 to match.
        BreakItem item{.advance = 64, .space = pattern[i] == ' '};
        // The first item has no character before it and keeps the default break.
        if (i > 0) {
            // The places before and after a space are both word breaks. This is tested first, so
            // it wins over the upper case rule.
            const bool aroundSpace = item.space || pattern[i - 1] == ' ';
            item.before = aroundSpace                                ? LineBreak::Word
                          : (pattern[i] >= 'A' && pattern[i] <= 'Z') ? LineBreak::None
                                                                     : LineBreak::Cluster;
        }
        items.push_back(item);
    }
    return items;
}

TEST(TextRasterizer, LineBreakerCases) {
    // Line ranges are half-open, and spaces at a break or at the end belong to no line: "ab   cd "
    // gives {0, 2} and {5, 7}. A width of 0 means no wrapping, and empty text still gives one
    // empty line. The cluster "aBC" cannot be split, so it takes 3 pixels although only 2 are
    // allowed.
    const struct {
        const char* pattern;
        int width;  // pixels
        // Lines are filled from the right end of the text, and the first line returned is the
        // rightmost one. "ab cd ef" in 5 pixels gives "cd ef" and then "ab".
        bool fromEnd;
        bool balanced;  // BreakLinesBalanced, else the greedy BreakLines
        std::vector<LineRange> lines;
    } cases[] = {
        {"ab cd", 0, false, false, {{0, 5}}},
        {"ab cd", 5, false, false, {{0, 5}}},
        {"ab cd", 3, false, false, {{0, 2}, {3, 5}}},
        {"ab   cd ", 3, false, false, {{0, 2}, {5, 7}}},
        {"abcdef", 4, false, false, {{0, 4}, {4, 6}}},
        {"aBCd", 2, false, false, {{0, 3}, {3, 4}}},
        {"ab cd ef", 5, true, false, {{3, 8}, {0, 2}}},
        {"", 3, false, false, {{0, 0}}},
        // Balanced: as many lines as the greedy breaking, about equally long.
        {"aa bb cc dd", 9, false, true, {{0, 5}, {6, 11}}},      // greedy: "aa bb cc" and "dd"
        {"aa bb cc dd", 9, true, true, {{6, 11}, {0, 5}}},       // the same from the right end
        {"abcdefgh", 5, false, true, {{0, 4}, {4, 8}}},          // a word split in two halves
        {"aa bbbbbb", 7, false, true, {{0, 2}, {3, 9}}},         // no narrower width splits the long word
        {"aa bb", 9, false, true, {{0, 5}}},                     // one line stays one line
        {"aa bb cc dd ee", 11, false, true, {{0, 8}, {9, 14}}},  // the first line may stay the longer
    };
    for (const auto& c : cases) {
        const std::vector<BreakItem> items = Items(c.pattern);
        EXPECT_EQ(c.balanced ? BreakLinesBalanced(items, c.width * 64, c.fromEnd)
                             : BreakLines(items, c.width * 64, c.fromEnd),
                  c.lines)
            << '"' << c.pattern << "\" in " << c.width << (c.balanced ? ", balanced" : "");
    }
}

}  // namespace
}  // namespace tinta
