// The fonts of the engine layer: one face per script family found by the FontFinder, loaded once
// into FreeType with a HarfBuzz font beside each, plus faces found on demand for stray characters.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/text/FontFinder.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace tinta {

// A loaded font file; FontLibrary owns it, callers only use it.
struct LoadedFont {
    FT_FaceRec_* face = nullptr;
    hb_font_t* shaper = nullptr;  // HarfBuzz font over the same FreeType face
    std::string file;
    int index = 0;      // face index inside the file (collections)
    int pixelSize = 0;  // size the face is set to now; 0 = not yet set
};

class FontLibrary {
public:
    // Asks the FontFinder for every FontFace; a face it cannot find is logged and replaced by the
    // closest font there is, so text still shows on a machine without the preferred fonts.
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font for a FontFace, or nullptr when nothing at all could be loaded for it.
    LoadedFont* FontOf(FontFace face) const;
    // The first font in `order` that has a glyph for c; failing those, a font the FontFinder offers for c
    // (looked up once per character). nullptr when no font on the machine has it.
    LoadedFont* FontWithGlyph(char32_t c, std::span<const FontFace> order);
    static bool HasGlyph(const LoadedFont& font, char32_t c);
    // Sets the size in pixels per em for shaping and rasterising; false when the font has no such
    // size (a bitmap-only font).
    static bool SetPixelSize(LoadedFont& font, int pixelSize);

private:
    LoadedFont* Load(const std::string& file, int index);
    LoadedFont* FindFace(FontFace face);
    LoadedFont* FindFallback(char32_t c);

    FT_LibraryRec_* library = nullptr;
    std::unique_ptr<FontFinder> finder;
    std::vector<std::unique_ptr<LoadedFont>> fonts;       // every file loaded, each once
    LoadedFont* faces[FontFaceCount] = {};                // by FontFace
    std::unordered_map<char32_t, LoadedFont*> fallbacks;  // per character, nullptr = none found
};

}  // namespace tinta
