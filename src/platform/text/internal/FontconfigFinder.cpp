// The desktop's font finder: fontconfig picks the installed files per script family.
#include <fontconfig/fontconfig.h>

#include "platform/Log.h"
#include "platform/text/FontFinder.h"

namespace tinta {

namespace {

// One family to ask for, with the weight wanted from it.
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

// Indexed by the enum's value, so the entries must keep FontFace's order. Each needs at least one
// family, because FindFace reads families.front().
const FaceWish& WishFor(FontFace face) {
    static const FaceWish wishes[FontFaceCount] = {
        {"en", {{"DejaVu Sans", FC_WEIGHT_BOLD}}},
        {"ar", {{"Noto Sans Arabic", FC_WEIGHT_BOLD}, {"Noto Naskh Arabic", FC_WEIGHT_BOLD}}},
        {"th", {{"Loma", FC_WEIGHT_BOLD}, {"Garuda", FC_WEIGHT_BOLD}}},
        {"zh-tw", {{"Noto Sans CJK TC", FC_WEIGHT_BOLD}, {"WenQuanYi Micro Hei", FC_WEIGHT_REGULAR}}},
    };
    return wishes[static_cast<int>(face)];
}

// For log lines only; the order must follow FontFace here too.
const char* NameOf(FontFace face) {
    static const char* names[FontFaceCount] = {"Latin", "Arabic", "Thai", "CJK"};
    return names[static_cast<int>(face)];
}

// A font can carry several family names, for instance one per language, so each is compared,
// ignoring case.
bool HasFamily(FcPattern* pattern, const char* family) {
    FcChar8* name = nullptr;
    for (int n = 0; FcPatternGetString(pattern, FC_FAMILY, n, &name) == FcResultMatch; ++n) {
        if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family)) == 0) return true;
    }
    return false;
}

// The first value of the property, or an empty string if there is none. It is copied because the
// pattern owns the characters.
std::string StringOf(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(value);
}

// The index picks a face within a collection file and stays 0 when the pattern has none. The
// result holds copies and outlives the pattern.
FontFile FileOf(FcPattern* pattern) {
    int index = 0;
    FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
    return {StringOf(pattern, FC_FILE), index};
}

// The best installed match for a family; fontconfig always answers with something it has.
FcPattern* Match(FcConfig* config, const FaceRequest& request, const char* language) {
    // The caller owns the returned pattern and must destroy it. Since the match can be another
    // family altogether, FindFace checks it with HasFamily.
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(request.family));
    FcPatternAddInteger(pattern, FC_WEIGHT, request.weight);
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language));
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Both substitutions must run before FcFontMatch: the first applies the configuration's rules,
    // the second fills in what is still unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    return match;
}

class FontconfigFinder : public FontFinder {
public:
    explicit FontconfigFinder(FcConfig* config) : config(config) {}
    ~FontconfigFinder() override { FcConfigDestroy(config); }
    FontconfigFinder(const FontconfigFinder&) = delete;
    FontconfigFinder& operator=(const FontconfigFinder&) = delete;

    // Asks for each wanted family in turn and stops at the first that is really installed. Until
    // then it holds on to the first substitute fontconfig offered, to use if no wanted family
    // turns up. At most one offer is held at a time, and each other match is destroyed.
    std::optional<FontFile> FindFace(FontFace face) override {
        const FaceWish& wish = WishFor(face);
        FcPattern* offer = nullptr;
        for (const FaceRequest& request : wish.families) {
            FcPattern* match = Match(config, request, wish.language);
            if (match == nullptr) continue;
            if (HasFamily(match, request.family)) {
                // A wanted family replaces an earlier substitute. With only Noto Naskh Arabic
                // installed, the first request leaves a substitute in offer and the second puts
                // the real match in its place.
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
            return std::nullopt;
        }
        // Also logged when a later family of the list was found, not just for a substitute.
        if (!HasFamily(offer, wish.families.front().family)) {
            LogLine(std::string(NameOf(face)) + " text falls back to " + StringOf(offer, FC_FAMILY));
        }
        // The file is copied out before the pattern that owns its path is destroyed.
        FontFile file = FileOf(offer);
        FcPatternDestroy(offer);
        return file;
    }

    // All scalable fonts that contain the character, in fontconfig's order of preference; empty if
    // there are none.
    std::vector<FontFile> FilesFor(char32_t c) override {
        FcPattern* pattern = FcPatternCreate();
        FcCharSet* wanted = FcCharSetCreate();
        FcCharSetAddChar(wanted, c);
        FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        // FcFalse turns trimming off; otherwise fonts that add no characters beyond those ranked
        // before them would be left out.
        FcFontSet* candidates = FcFontSort(config, pattern, FcFalse, nullptr, &result);
        FcCharSetDestroy(wanted);
        FcPatternDestroy(pattern);
        if (candidates == nullptr) return {};

        std::vector<FontFile> files;
        for (int i = 0; i < candidates->nfont; ++i) {
            FcPattern* candidate = candidates->fonts[i];
            FcCharSet* covered = nullptr;
            // The character set in the request only influences the ranking, so each candidate's
            // own coverage is checked.
            if (FcPatternGetCharSet(candidate, FC_CHARSET, 0, &covered) == FcResultMatch &&
                FcCharSetHasChar(covered, c)) {
                files.push_back(FileOf(candidate));
            }
        }
        FcFontSetDestroy(candidates);
        return files;
    }

private:
    // Owned: handed over by MakeFontFinder and released in the destructor, hence no copying.
    FcConfig* config;
};

}  // namespace

// Returns null when fontconfig cannot load its configuration, so the caller has to check the
// result.
std::unique_ptr<FontFinder> MakeFontFinder() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) {
        LogLine("fontconfig did not start; text will not be drawn");
        return nullptr;
    }
    return std::make_unique<FontconfigFinder>(config);
}

}  // namespace tinta
