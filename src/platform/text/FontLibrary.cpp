/*
 * Opens font files once and hands out pointers that stay valid as long as the library lives. The
 * constructor fills one font per FontFace; FontWithGlyph tries those before asking the finder.
 * Both ways end in Load, so several faces and characters may share one LoadedFont. Its pixel size
 * is shared too, so set it before each use.
 */
#include "platform/text/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>

#include "platform/Log.h"

namespace tinta {

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&library) != 0) {
        library = nullptr;
        LogLine("FreeType did not start; text will not be drawn");
        return;
    }
    finder = MakeFontFinder();
    if (finder == nullptr) return;
    for (int i = 0; i < FontFaceCount; ++i) faces[i] = FindFace(static_cast<FontFace>(i));
}

FontLibrary::~FontLibrary() {
    for (auto& font : fonts) {
        // The HarfBuzz font holds its own reference to the face, so both releases are needed, and
        // FreeType itself goes last.
        hb_font_destroy(font->shaper);
        FT_Done_Face(font->face);
    }
    if (library != nullptr) FT_Done_FreeType(library);
}

LoadedFont* FontLibrary::FontOf(FontFace face) const {
    return faces[static_cast<int>(face)];
}

LoadedFont* FontLibrary::FontWithGlyph(char32_t c, std::span<const FontFace> order) {
    for (FontFace face : order) {
        LoadedFont* font = FontOf(face);
        if (font != nullptr && HasGlyph(*font, c)) return font;
    }
    auto known = fallbacks.find(c);
    if (known != fallbacks.end()) return known->second;
    LoadedFont* found = FindFallback(c);
    // A failed search is stored as well, so a character without a font is looked up just once.
    fallbacks.emplace(c, found);
    return found;
}

bool FontLibrary::HasGlyph(const LoadedFont& font, char32_t c) {
    // Index 0 is the font's missing-glyph slot.
    return FT_Get_Char_Index(font.face, c) != 0;
}

bool FontLibrary::SetPixelSize(LoadedFont& font, int pixelSize) {
    if (font.pixelSize == pixelSize) return true;
    // Width 0 means the same as the height.
    if (FT_Set_Pixel_Sizes(font.face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    font.pixelSize = pixelSize;
    // HarfBuzz keeps its own scale; without this, shaping would still measure at the old size.
    hb_ft_font_changed(font.shaper);
    return true;
}

LoadedFont* FontLibrary::Load(const std::string& file, int index) {
    for (auto& font : fonts) {
        if (font->file == file && font->index == index) return font.get();
    }
    FT_Face face = nullptr;
    if (library == nullptr || FT_New_Face(library, file.c_str(), index, &face) != 0) {
        LogLine("cannot load font " + file);
        return nullptr;
    }
    auto font = std::make_unique<LoadedFont>();
    font->face = face;
    font->shaper = hb_ft_font_create_referenced(face);
    // Shaping measures glyphs with the same hinting the rasteriser draws them with.
    hb_ft_font_set_load_flags(font->shaper, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT);
    font->file = file;
    font->index = index;
    // The vector holds pointers, so its growth never moves a LoadedFont already handed out.
    fonts.push_back(std::move(font));
    return fonts.back().get();
}

LoadedFont* FontLibrary::FindFace(FontFace face) {
    const std::optional<FontFile> file = finder->FindFace(face);
    return file ? Load(file->file, file->index) : nullptr;
}

LoadedFont* FontLibrary::FindFallback(char32_t c) {
    if (finder == nullptr) return nullptr;
    for (const FontFile& file : finder->FilesFor(c)) {
        LoadedFont* font = Load(file.file, file.index);
        // The finder's files only may hold the glyph, so each is checked once loaded.
        if (font != nullptr && HasGlyph(*font, c)) return font;
    }
    return nullptr;
}

}  // namespace tinta
