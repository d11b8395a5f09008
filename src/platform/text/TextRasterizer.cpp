/*
 * Render drives the work: it decodes the text, has Shape turn each paragraph into glyphs, cuts
 * these into lines, places them and adds their bitmaps into one coverage image. Advances stay in
 * 1/64 pixels through shaping and line breaking and become whole pixels only at placement.
 * Placement uses y-down layout space, and the last loop flips it into the image's bottom-up rows.
 * The HarfBuzz buffer, the current size of each font face and the glyph cache are shared between
 * calls, so the size is set again before a face is used.
 */
#include "platform/text/TextRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <cmath>

#include "platform/text/internal/TextRasterizerLineBreaker.h"
#include "platform/text/internal/TextRasterizerScripts.h"
#include "platform/text/internal/TextRasterizerUtf8.h"

namespace tinta {

namespace {

// Enough for every label of the app at a few sizes; past it the cache starts over rather than grow.
constexpr size_t GlyphCacheLimit = 8192;
// Glyph renders outlines loaded with these flags in FT_RENDER_MODE_LIGHT, so the hinting target
// here and the render mode there must change together.
constexpr int32_t LoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT;

// Nearest pixel from 1/64 units, halves going up: 95 gives 127 >> 6 = 1, 96 gives 128 >> 6 = 2.
// The shift floors, so -33 gives -1.
int32_t RoundPixels(int64_t value26) {
    return static_cast<int32_t>((value26 + 32) >> 6);
}
// Rounds up so that a box built from it holds the full length: 64 gives 1, 65 gives 2.
int32_t CeilPixels(int64_t value26) {
    return static_cast<int32_t>((value26 + 63) >> 6);
}

// Presentation forms only ever come out of a bidi shaper, already in display order; laying them
// out right to left again would turn every word around.
const hb_feature_t visualArabicFeatures[] = {
    {HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('r', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
};

}  // namespace

struct TextRasterizer::ShapedGlyph {
    LoadedFont* font = nullptr;
    // The font's own glyph index, not a character; 0 is its missing-glyph box.
    uint32_t glyph = 0;
    int32_t advance = 0;  // 1/64 pixels, like the offsets
    int32_t offsetX = 0;
    int32_t offsetY = 0;   // up
    uint32_t cluster = 0;  // index of the glyph's first character in the paragraph
};

struct TextRasterizer::Paragraph {
    std::vector<ShapedGlyph> glyphs;  // in visual order
    bool rightToLeft = false;         // glyphs show a right-to-left text: lines fill from the end
    // Characters in runs without a usable font, plus glyphs that came out as index 0; ignorable
    // characters are left out.
    int missing = 0;
};

size_t TextRasterizer::GlyphKeyHash::operator()(const GlyphKey& key) const {
    // Mixed in 64 bits; where size_t is narrower (wasm32) the high bits are simply dropped.
    const uint64_t fontHash = std::hash<const void*>()(key.font);
    // The multiplication spreads neighbouring glyph indexes, and a size up to 1024 lands in bits
    // 40 to 50. Where those bits are dropped, one glyph at two sizes shares a hash and GlyphKey's
    // operator== still tells them apart.
    return static_cast<size_t>(fontHash ^ (static_cast<uint64_t>(key.glyph) * 0x9E3779B97F4A7C15ull) ^
                               (static_cast<uint64_t>(key.pixelSize) << 40));
}

// One buffer serves every Shape call. The rasterizer keeps only a reference to the library, which
// must outlive it; cache keys hold LoadedFont addresses, so they mean something only while those
// fonts stay loaded.
TextRasterizer::TextRasterizer(FontLibrary& fonts) : fonts(fonts), buffer(hb_buffer_create()) {}

TextRasterizer::~TextRasterizer() {
    hb_buffer_destroy(buffer);
}

// Shaping

TextRasterizer::Paragraph TextRasterizer::Shape(std::u32string_view text, const TextStyle& style,
                                                int pixelSize) {
    Paragraph paragraph;
    // A single presentation form marks the whole paragraph as display order: no run is then turned
    // around, and lines fill from the right end.
    const bool displayOrder = std::any_of(text.begin(), text.end(), IsArabicPresentationForm);
    paragraph.rightToLeft = displayOrder;
    const std::vector<ScriptRun> runs = SplitIntoRuns(text, style.face, fonts);
    for (const ScriptRun& run : runs) {
        const bool rightToLeft =
            !displayOrder && hb_script_get_horizontal_direction(run.script) == HB_DIRECTION_RTL;
        // One right-to-left run is enough to make the whole paragraph wrap from its end.
        paragraph.rightToLeft = paragraph.rightToLeft || rightToLeft;
        // The face may still have the size of an earlier call, and HarfBuzz would then return
        // advances for that size. A run that fails here adds no glyphs and takes no width; its
        // visible characters are only counted.
        if (run.font == nullptr || !FontLibrary::SetPixelSize(*run.font, pixelSize)) {
            for (size_t i = run.begin; i < run.end; ++i) paragraph.missing += IsIgnorable(text[i]) ? 0 : 1;
            continue;
        }
        // Clearing also resets direction and script, which is why both are set again for each run.
        hb_buffer_clear_contents(buffer);
        // The whole paragraph goes in with the run as a window, so clusters are paragraph indexes:
        // a run [3, 7) yields clusters 3 to 6. Passing only the run would make them start at 0 and
        // break the lookups in text and in Render.
        hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()),
                            static_cast<int>(text.size()), static_cast<unsigned>(run.begin),
                            static_cast<int>(run.end - run.begin));
        hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        const bool visualArabic = displayOrder && run.script == HB_SCRIPT_ARABIC;
        // The common script keeps HarfBuzz from its Arabic shaper, which would try to join letters
        // whose forms are already chosen.
        hb_buffer_set_script(buffer, visualArabic ? HB_SCRIPT_COMMON : run.script);
        if (visualArabic) {
            hb_shape(run.font->shaper, buffer, visualArabicFeatures, std::size(visualArabicFeatures));
        } else {
            hb_shape(run.font->shaper, buffer, nullptr, 0);
        }

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        for (unsigned i = 0; i < count; ++i) {
            // After shaping, codepoint holds a glyph index. A missing glyph is counted but still
            // added, so its box is drawn.
            if (infos[i].codepoint == 0 && !IsIgnorable(text[infos[i].cluster])) ++paragraph.missing;
            paragraph.glyphs.push_back({run.font, infos[i].codepoint, positions[i].x_advance,
                                        positions[i].x_offset, positions[i].y_offset, infos[i].cluster});
        }
    }
    return paragraph;
}

// Glyph cache

const TextRasterizer::GlyphBitmap& TextRasterizer::Glyph(LoadedFont& font, int pixelSize, uint32_t glyph) {
    // A failed load or render is cached too, as an empty bitmap, so it is not tried again for each
    // use. The returned reference survives later insertions, since unordered_map does not move its
    // elements; only clearing the cache ends it.
    const GlyphKey key{&font, pixelSize, glyph};
    auto cached = glyphs.find(key);
    if (cached != glyphs.end()) return cached->second;

    GlyphBitmap bitmap;
    FT_Face face = font.face;
    // The steps depend on each other: size, then load, then render. A glyph that loads as a bitmap
    // has no outline to render and skips the last one.
    if (FontLibrary::SetPixelSize(font, pixelSize) && FT_Load_Glyph(face, glyph, LoadFlags) == 0 &&
        (face->glyph->format == FT_GLYPH_FORMAT_BITMAP ||
         FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) == 0)) {
        const FT_Bitmap& source = face->glyph->bitmap;
        const bool gray = source.pixel_mode == FT_PIXEL_MODE_GRAY;
        const bool mono = source.pixel_mode == FT_PIXEL_MODE_MONO;
        if (gray || mono) {
            bitmap.left = face->glyph->bitmap_left;
            bitmap.top = face->glyph->bitmap_top;
            bitmap.width = static_cast<int>(source.width);
            bitmap.height = static_cast<int>(source.rows);
            bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
            for (int y = 0; y < bitmap.height; ++y) {
                // Rows are stepped by pitch, not width, because they can be padded.
                const unsigned char* row = source.buffer + static_cast<ptrdiff_t>(y) * source.pitch;
                for (int x = 0; x < bitmap.width; ++x) {
                    // One bit per pixel, the highest bit leftmost: x = 10 reads byte 1 with mask
                    // 0x80 >> 2 = 0x20.
                    const bool on = mono && (row[x >> 3] & (0x80 >> (x & 7)));
                    bitmap.pixels[static_cast<size_t>(y) * bitmap.width + x] = gray ? row[x] : on ? 255 : 0;
                }
            }
        }
    }
    return glyphs.emplace(key, std::move(bitmap)).first->second;
}

// Layout and drawing

TextImage TextRasterizer::Render(std::string_view utf8, const TextStyle& style) {
    TextImage image;
    // The cache may be emptied only here, before any glyph is placed: the placed list below points
    // into it. One call can therefore take it past the limit.
    if (glyphs.size() > GlyphCacheLimit) glyphs.clear();
    const std::u32string text = DecodeUtf8(utf8);
    if (text.empty()) return image;

    const int pixelSize = std::clamp(style.pixelSize, 1, 1024);
    // This one font sets ascent, descent and line distance for all lines, whichever fonts their
    // glyphs come from. Without the wanted face, the first available one stands in.
    LoadedFont* metricsFont = fonts.FontOf(style.face);
    for (int i = 0; metricsFont == nullptr && i < FontFaceCount; ++i) {
        metricsFont = fonts.FontOf(static_cast<FontFace>(i));
    }
    if (metricsFont == nullptr || !FontLibrary::SetPixelSize(*metricsFont, pixelSize)) {
        image.missingGlyphs = static_cast<int>(std::count_if(
            text.begin(), text.end(), [](char32_t c) { return !IsIgnorable(c) && c != U'\n'; }));
        return image;
    }
    const FT_Size_Metrics& metrics = metricsFont->face->size->metrics;
    const int ascender = CeilPixels(metrics.ascender);
    // FreeType gives the descender as negative below the baseline; negated, it is a distance down.
    const int descender = CeilPixels(-metrics.descender);
    image.lineHeight = std::max(0, static_cast<int>(std::lround(metrics.height / 64.0 * style.lineSpacing)));

    // Lines of glyphs; each paragraph is shaped whole, then cut where it wraps.
    struct Line {
        std::vector<ShapedGlyph> glyphs;
        int64_t width = 0;  // 1/64 pixels
    };
    std::vector<Line> lines;
    const int64_t wrapWidth = static_cast<int64_t>(std::max(0, style.wrapWidth)) * 64;
    size_t paragraphStart = 0;
    // The <= keeps the empty line after a final "\n": for "a\n" the second pass starts at 2, the
    // text's size, and yields an empty paragraph, which still becomes one line.
    while (paragraphStart <= text.size()) {
        const size_t paragraphEnd = std::min(text.find(U'\n', paragraphStart), text.size());
        // Clusters index this prepared copy, so the lookups below use source and not text.
        const std::u32string source = PrepareForShaping(
            std::u32string_view(text).substr(paragraphStart, paragraphEnd - paragraphStart));
        Paragraph paragraph = Shape(source, style, pixelSize);
        image.missingGlyphs += paragraph.missing;

        const std::vector<bool> thaiWordStarts = ThaiWordStarts(source);
        std::vector<BreakItem> items(paragraph.glyphs.size());
        for (size_t i = 0; i < items.size(); ++i) {
            const ShapedGlyph& glyph = paragraph.glyphs[i];
            items[i].advance = glyph.advance;
            items[i].space = IsBreakingSpace(source[glyph.cluster]);
            if (i == 0) continue;
            items[i].before = BreakBetween(source, paragraph.glyphs[i - 1].cluster, glyph.cluster);
            // Thai puts no spaces between words, so a gap at a word start is raised to a full word
            // break. Gaps inside a cluster stay unbreakable.
            if (items[i].before == LineBreak::Cluster && !thaiWordStarts.empty() &&
                thaiWordStarts[glyph.cluster])
                items[i].before = LineBreak::Word;
        }
        // Ranges come in reading order, top line first, while the glyphs within each keep their
        // visual order.
        for (const LineRange& range : BreakLinesBalanced(items, wrapWidth, paragraph.rightToLeft)) {
            Line& line = lines.emplace_back();
            line.glyphs.assign(paragraph.glyphs.begin() + range.begin, paragraph.glyphs.begin() + range.end);
            for (const ShapedGlyph& glyph : line.glyphs) line.width += glyph.advance;
        }
        paragraphStart = paragraphEnd + 1;
    }

    for (const Line& line : lines) {
        image.lineWidths.push_back(CeilPixels(line.width));
        image.layoutWidth = std::max(image.layoutWidth, image.lineWidths.back());
    }

    // Place every glyph in layout space: x from the layout box's left, y down from its top.
    struct Placed {
        const GlyphBitmap* bitmap = nullptr;
        int x = 0;
        int y = 0;  // top row
    };
    std::vector<Placed> placed;
    // The bounds start as the layout box and only grow, so the image always contains the box, even
    // where there is no ink.
    int left = 0;
    int right = image.layoutWidth;
    int top = 0;
    const int lastBaseline = ascender + static_cast<int>(lines.size() - 1) * image.lineHeight;
    int bottom = lastBaseline + descender;
    for (size_t lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
        const Line& line = lines[lineIndex];
        // Never negative, as layoutWidth is the widest line rounded up. A line of 80 pixels in a
        // box of 100 has slack 1280; centred, it starts at 640, 10 pixels in.
        const int64_t slack = static_cast<int64_t>(image.layoutWidth) * 64 - line.width;
        int64_t pen = style.alignment == TextAlignment::Left     ? 0
                      : style.alignment == TextAlignment::Center ? slack / 2
                                                                 : slack;
        const int baseline = ascender + static_cast<int>(lineIndex) * image.lineHeight;
        for (const ShapedGlyph& glyph : line.glyphs) {
            const GlyphBitmap& bitmap = Glyph(*glyph.font, pixelSize, glyph.glyph);
            if (bitmap.width > 0 && bitmap.height > 0) {
                // Only the sum is rounded; the pen keeps its fraction, so rounding errors do not
                // build up along the line.
                const int x = RoundPixels(pen + glyph.offsetX) + bitmap.left;
                const int y = baseline - RoundPixels(glyph.offsetY) - bitmap.top;
                placed.push_back({&bitmap, x, y});
                left = std::min(left, x);
                right = std::max(right, x + bitmap.width);
                top = std::min(top, y);
                bottom = std::max(bottom, y + bitmap.height);
            }
            pen += glyph.advance;
        }
    }

    image.width = right - left;
    image.height = bottom - top;
    image.originX = -left;
    image.ascent = ascender - top;
    image.descent = bottom - lastBaseline;
    image.coverage.assign(static_cast<size_t>(image.width) * image.height, 0);
    // Starts inside out so that the first glyph sets all four sides; without glyphs it stays
    // empty.
    image.ink = {image.width, image.height, 0, 0};
    for (const Placed& glyph : placed) {
        const GlyphBitmap& bitmap = *glyph.bitmap;
        const int x0 = glyph.x - left;
        // Flips to bottom-up: in an image 50 high, a bitmap 8 high starting 10 below the top gets
        // y1 = 40 and ink rows 32 to 39. The row loop agrees, writing its first row to 50 - 1 - 10
        // = 39.
        const int y1 = image.height - (glyph.y - top);
        image.ink = {std::min(image.ink.x0, x0), std::min(image.ink.y0, y1 - bitmap.height),
                     std::max(image.ink.x1, x0 + bitmap.width), std::max(image.ink.y1, y1)};
        for (int row = 0; row < bitmap.height; ++row) {
            const int imageRow = image.height - 1 - (glyph.y - top + row);
            uint8_t* target =
                image.coverage.data() + static_cast<size_t>(imageRow) * image.width + (glyph.x - left);
            const uint8_t* source = bitmap.pixels.data() + static_cast<size_t>(row) * bitmap.width;
            for (int x = 0; x < bitmap.width; ++x) {
                // Adding keeps the seam where two joined glyphs meet as dark as their strokes.
                target[x] = static_cast<uint8_t>(std::min(255, target[x] + source[x]));
            }
        }
    }
    return image;
}

}  // namespace tinta
