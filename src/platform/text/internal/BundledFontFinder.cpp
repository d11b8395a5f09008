// The font finder where there is no fontconfig (the browser): the fonts bundled in the assets'
// fonts/ folder, the faces fontconfig picks on the desktop cut down to the characters the app draws
// (scripts/web-assets.py), so text looks the same.
#include <filesystem>

#include "platform/Log.h"
#include "platform/io/Resources.h"
#include "platform/text/FontFinder.h"

namespace tinta {

namespace {

const FontFile& BundledFileOf(FontFace face) {
    static const FontFile files[FontFaceCount] = {
        {"DejaVuSans-Bold.ttf", 0},
        {"NotoSansArabic-Bold.ttf", 0},
        {"Loma-Bold.ttf", 0},
        {"NotoSansCJKtc-Bold.otf", 0},  // the collection's Traditional Chinese face, alone
    };
    return files[static_cast<int>(face)];
}

class BundledFontFinder : public FontFinder {
public:
    explicit BundledFontFinder(std::filesystem::path folder) : folder(std::move(folder)) {}

    std::optional<FontFile> FindFace(FontFace face) override {
        const FontFile& bundled = BundledFileOf(face);
        const std::filesystem::path path = folder / bundled.file;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            LogLine("font " + path.string() + " is missing");
            return std::nullopt;
        }
        return FontFile{path.string(), bundled.index};
    }

    std::vector<FontFile> FilesFor(char32_t) override {
        std::vector<FontFile> files;
        for (int i = 0; i < FontFaceCount; ++i)
            if (auto file = FindFace(static_cast<FontFace>(i))) files.push_back(*file);
        return files;
    }

private:
    std::filesystem::path folder;
};

}  // namespace

std::unique_ptr<FontFinder> MakeFontFinder() {
    return std::make_unique<BundledFontFinder>(Resources::DefaultAssetDir() / "fonts");
}

}  // namespace tinta
