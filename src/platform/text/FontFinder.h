// Where the font files for each script family are: fontconfig on the desktop, the fonts bundled
// with the assets where there is no fontconfig (the browser).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tinta {

enum class FontFace {
    Latin,   // Latin, Cyrillic and Greek scripts
    Arabic,  // Arabic letters and their presentation forms
    Thai,
    Cjk,  // Han, kana and Hangul
};
inline constexpr int FontFaceCount = 4;

struct FontFile {
    std::string file;
    int index = 0;  // face index inside the file (collections)
};

class FontFinder {
public:
    virtual ~FontFinder() = default;
    // The file for a face; a preferred family that is missing is logged and replaced by the closest
    // font there is. Nothing when there is no font at all.
    virtual std::optional<FontFile> FindFace(FontFace face) = 0;
    // Files that may hold a glyph for c, best first.
    virtual std::vector<FontFile> FilesFor(char32_t c) = 0;
};

// The finder this build uses; nullptr when it could not start (logged).
std::unique_ptr<FontFinder> MakeFontFinder();

}  // namespace tinta
