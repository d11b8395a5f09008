/*
 * Reads files below one asset folder by relative path. LoadTexture and LoadText settle the
 * extension and go through LoadBytes, which checks the path before touching the disk; a refused or
 * missing file comes back as an empty result. Ready only asks the optional delivery whether a file
 * has arrived, and the static functions choose the folder.
 */
#include "platform/io/Resources.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace tinta {

namespace fs = std::filesystem;

namespace {

// Resource paths can come from stored values (a language name), so anything that could step out of
// the asset folder or mean something else on another system is refused.
bool IsSafeResourcePath(const std::string& path) {
    // A leading slash must be refused because joining an absolute path to assetDir discards
    // assetDir. Any double dot is refused, even inside a name such as "a..b.png".
    return !path.empty() && path.front() != '/' && path.find("..") == std::string::npos &&
           path.find('\\') == std::string::npos && path.find('\0') == std::string::npos;
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // The extra parentheses keep this from being parsed as a function declaration. An empty file
    // gives an empty vector, not nullopt.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace

Resources::Resources(fs::path assetDir) : assetDir(std::move(assetDir)) {}

std::unique_ptr<Texture> Resources::LoadTexture(const std::string& path) const {
    std::optional<std::vector<uint8_t>> bytes = LoadBytes(path + ".png");
    if (!bytes) return nullptr;
    auto texture = std::make_unique<Texture>(0, 0);
    if (!texture->LoadImage(*bytes)) return nullptr;
    return texture;
}

std::optional<std::string> Resources::LoadText(const std::string& path) const {
    // "Texts/a" reads Texts/a.xml, but a name like "v1.2" counts as having the extension ".2" and
    // is read as it stands.
    bool hasExtension = fs::path(path).has_extension();
    std::optional<std::vector<uint8_t>> bytes = LoadBytes(hasExtension ? path : path + ".xml");
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(const std::string& pathWithExtension) const {
    if (!IsSafeResourcePath(pathWithExtension)) return std::nullopt;
    return ReadWholeFile(assetDir / pathWithExtension);
}

bool Resources::Exists(const std::string& pathWithExtension) const {
    std::error_code ec;
    return IsSafeResourcePath(pathWithExtension) && fs::is_regular_file(assetDir / pathWithExtension, ec);
}

bool Resources::Ready(const std::string& pathWithExtension) const {
    // Without a delivery even a missing file counts as ready; Exists or the load itself tells
    // whether it is there.
    if (!delivery || delivery->Arrived(pathWithExtension)) return true;
    delivery->Hurry(pathWithExtension);
    return false;
}

fs::path Resources::DefaultAssetDir() {
    // A variable that is set but empty counts as unset.
    if (const char* fromEnvironment = std::getenv("TINTA_ASSETS"); fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    std::error_code ec;
    // On Linux this link names the running binary, so the result does not depend on the working
    // directory.
    const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path(TINTA_ASSET_DIR) : AssetDirOf(executable);
}

fs::path Resources::AssetDirOf(const fs::path& executable) {
    std::error_code ec;
    // The order decides when both folders exist: assets beside the program win. lexically_normal
    // folds ".." parts without consulting the disk.
    for (const fs::path& candidate : {executable.parent_path() / "assets",
                                      (executable.parent_path() / TINTA_INSTALLED_ASSETS).lexically_normal()})
        if (fs::is_directory(candidate, ec)) return candidate;
    // Returned without a check, so the folder may not exist; loads from it then come back empty.
    return TINTA_ASSET_DIR;
}

}  // namespace tinta
