// Turns a UTF-8 string into an 8-bit coverage image: runs split by script and font, shaped with
// HarfBuzz, glyphs drawn by FreeType and kept in a cache, lines wrapped and aligned. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text/FontLibrary.h"

struct hb_buffer_t;

namespace tinta {

enum class TextAlignment { Left, Center, Right };

struct TextStyle {
    FontFace face = FontFace::Latin;  // tried first for every character; other faces fill its gaps
    int pixelSize = 32;               // pixels per em, 1 … 1024
    int wrapWidth = 0;                // pixels a line may take; 0 = break only at "\n"
    TextAlignment alignment = TextAlignment::Left;  // of each line within the widest one
    float lineSpacing = 1.0f;  // multiple of the face's natural distance between baselines
};

// Pixels [x0, x1) × [y0, y1) of a TextImage, y = 0 its bottom row.
struct InkBounds {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
};

// Rows run bottom-up like the engine's textures: coverage[y * width + x], y = 0 the bottom row,
// 0 = empty, 255 = fully covered. The image holds all ink, which may reach past the layout box
// (accents above the ascent, a bold glyph's side bearing).
struct TextImage {
    int width = 0;                  // pixels
    int height = 0;                 // pixels
    std::vector<uint8_t> coverage;  // width * height bytes
    int originX = 0;                // pixels from the left edge to the layout box's left side
    int layoutWidth = 0;            // pixels; the widest line's advance, the box lines align inside
    int ascent = 0;                 // pixels from the top edge down to the first line's baseline
    int descent = 0;                // pixels from the last line's baseline down to the bottom edge
    int lineHeight = 0;             // pixels between one baseline and the next
    std::vector<int> lineWidths;    // advance of each line, first line first, pixels
    int missingGlyphs = 0;          // characters no installed font could draw (drawn as boxes)
    InkBounds ink;                  // the glyphs' bitmaps together; empty (x1 <= x0) without any

    uint8_t At(int x, int y) const { return coverage[static_cast<size_t>(y) * width + x]; }
};

// Whether a text image stays inside a box of that many pixels (0 = no limit on that side): the test by
// which the renderer shrinks a boxed text and the table generator's measurement sizes it.
inline bool FitsBox(const TextImage& image, int boxWidth, int boxHeight) {
    return (boxWidth <= 0 || image.width <= boxWidth) && (boxHeight <= 0 || image.height <= boxHeight);
}

class TextRasterizer {
public:
    explicit TextRasterizer(FontLibrary& fonts);
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // Text in Arabic presentation forms (from ShapeArabic) is taken as already in display order: it is
    // drawn left to right as stored, and wrapped lines are taken from its right end first. Unshaped
    // Arabic is joined and turned right to left by HarfBuzz run by run; the runs of a mixed line keep
    // their stored order, so such text should go through ShapeArabic.
    TextImage Render(std::string_view utf8, const TextStyle& style);

    void ClearGlyphCache() { glyphs.clear(); }
    size_t CachedGlyphCount() const { return glyphs.size(); }

private:
    struct GlyphKey {
        const LoadedFont* font = nullptr;
        int pixelSize = 0;
        uint32_t glyph = 0;
        bool operator==(const GlyphKey&) const = default;
    };
    struct GlyphKeyHash {
        size_t operator()(const GlyphKey& key) const;
    };
    struct GlyphBitmap {
        int left = 0;  // pixels from the pen to the bitmap's left column
        int top = 0;   // pixels from the baseline up to the bitmap's top row
        int width = 0;
        int height = 0;
        std::vector<uint8_t> pixels;  // top-down rows of coverage, width bytes each
    };
    struct ShapedGlyph;
    struct Paragraph;

    Paragraph Shape(std::u32string_view text, const TextStyle& style, int pixelSize);
    const GlyphBitmap& Glyph(LoadedFont& font, int pixelSize, uint32_t glyph);

    FontLibrary& fonts;
    hb_buffer_t* buffer = nullptr;
    std::unordered_map<GlyphKey, GlyphBitmap, GlyphKeyHash> glyphs;
};

}  // namespace tinta
