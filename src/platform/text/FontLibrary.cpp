#include "platform/text/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>

#include "platform/Log.h"

namespace tinta {

namespace {

struct FaceRequest {
    const char* family;
    int weight;  // fontconfig weight
};

// The wanted families per FontFace, best first. Bold faces read better at a child's distance, and CJK
// and Hangul stand beside bold Latin in the same labels. The CJK collection's Traditional face suits
// the Chinese tables; its kana and Hangul are the same in every face of the collection.
struct FaceWish {
    const char* language;  // steers fontconfig's own pick when no wanted family is installed
    std::vector<FaceRequest> families;
};

const FaceWish& WishFor(FontFace face) {
    static const FaceWish wishes[FontFaceCount] = {
        {"en", {{"DejaVu Sans", FC_WEIGHT_BOLD}}},
        {"ar", {{"Noto Sans Arabic", FC_WEIGHT_BOLD}, {"Noto Naskh Arabic", FC_WEIGHT_BOLD}}},
        {"th", {{"Loma", FC_WEIGHT_BOLD}, {"Garuda", FC_WEIGHT_BOLD}}},
        {"zh-tw", {{"Noto Sans CJK TC", FC_WEIGHT_BOLD}, {"WenQuanYi Micro Hei", FC_WEIGHT_REGULAR}}},
    };
    return wishes[static_cast<int>(face)];
}

const char* NameOf(FontFace face) {
    static const char* names[FontFaceCount] = {"Latin", "Arabic", "Thai", "CJK"};
    return names[static_cast<int>(face)];
}

bool HasFamily(FcPattern* pattern, const char* family) {
    FcChar8* name = nullptr;
    for (int n = 0; FcPatternGetString(pattern, FC_FAMILY, n, &name) == FcResultMatch; ++n) {
        if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family)) == 0) return true;
    }
    return false;
}

std::string StringOf(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(value);
}

int IndexOf(FcPattern* pattern) {
    int index = 0;
    FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
    return index;
}

// The best installed match for a family; fontconfig always answers with something it has.
FcPattern* Match(FcConfig* config, const FaceRequest& request, const char* language) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(request.family));
    FcPatternAddInteger(pattern, FC_WEIGHT, request.weight);
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language));
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    return match;
}

}  // namespace

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&library) != 0) {
        library = nullptr;
        LogLine("FreeType did not start; text will not be drawn");
        return;
    }
    config = FcInitLoadConfigAndFonts();
    if (config == nullptr) {
        LogLine("fontconfig did not start; text will not be drawn");
        return;
    }
    for (int i = 0; i < FontFaceCount; ++i) faces[i] = FindFace(static_cast<FontFace>(i));
}

FontLibrary::~FontLibrary() {
    for (auto& font : fonts) {
        hb_font_destroy(font->shaper);
        FT_Done_Face(font->face);
    }
    if (library != nullptr) FT_Done_FreeType(library);
    if (config != nullptr) FcConfigDestroy(config);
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
    fallbacks.emplace(c, found);
    return found;
}

bool FontLibrary::HasGlyph(const LoadedFont& font, char32_t c) {
    return FT_Get_Char_Index(font.face, c) != 0;
}

bool FontLibrary::SetPixelSize(LoadedFont& font, int pixelSize) {
    if (font.pixelSize == pixelSize) return true;
    if (FT_Set_Pixel_Sizes(font.face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    font.pixelSize = pixelSize;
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
    fonts.push_back(std::move(font));
    return fonts.back().get();
}

LoadedFont* FontLibrary::FindFace(FontFace face) {
    const FaceWish& wish = WishFor(face);
    FcPattern* offer = nullptr;
    for (const FaceRequest& request : wish.families) {
        FcPattern* match = Match(config, request, wish.language);
        if (match == nullptr) continue;
        if (HasFamily(match, request.family)) {
            if (offer != nullptr) FcPatternDestroy(offer);
            offer = match;
            break;
        }
        LogLine(std::string("font ") + request.family + " is not installed");
        if (offer == nullptr) {
            offer = match;
        } else {
            FcPatternDestroy(match);
        }
    }
    if (offer == nullptr) {
        LogLine(std::string("no font at all for ") + NameOf(face) + " text");
        return nullptr;
    }
    if (!HasFamily(offer, wish.families.front().family)) {
        LogLine(std::string(NameOf(face)) + " text falls back to " + StringOf(offer, FC_FAMILY));
    }
    LoadedFont* font = Load(StringOf(offer, FC_FILE), IndexOf(offer));
    FcPatternDestroy(offer);
    return font;
}

LoadedFont* FontLibrary::FindFallback(char32_t c) {
    if (config == nullptr) return nullptr;
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, c);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* candidates = FcFontSort(config, pattern, FcFalse, nullptr, &result);
    FcCharSetDestroy(wanted);
    FcPatternDestroy(pattern);
    if (candidates == nullptr) return nullptr;

    LoadedFont* found = nullptr;
    for (int i = 0; i < candidates->nfont && found == nullptr; ++i) {
        FcPattern* candidate = candidates->fonts[i];
        FcCharSet* covered = nullptr;
        if (FcPatternGetCharSet(candidate, FC_CHARSET, 0, &covered) != FcResultMatch ||
            !FcCharSetHasChar(covered, c)) {
            continue;
        }
        LoadedFont* font = Load(StringOf(candidate, FC_FILE), IndexOf(candidate));
        if (font != nullptr && HasGlyph(*font, c)) found = font;
    }
    FcFontSetDestroy(candidates);
    return found;
}

}  // namespace tinta
