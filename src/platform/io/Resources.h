// Read-only assets by resource path ("Images/3" -> <assets>/Images/3.png).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/AssetDelivery.h"
#include "platform/render/Texture.h"

namespace tinta {

class Resources {
public:
    explicit Resources(std::filesystem::path assetDir = DefaultAssetDir());

    // The texture of "<path>.png", or nothing when the file is missing or does not decode.
    std::unique_ptr<Texture> LoadTexture(const std::string& path) const;
    // The text of "<path>.xml" (or of path itself when it has an extension).
    std::optional<std::string> LoadText(const std::string& path) const;
    // The bytes of a file given with its extension ("Sounds/click.wav").
    std::optional<std::vector<uint8_t>> LoadBytes(const std::string& pathWithExtension) const;
    bool Exists(const std::string& pathWithExtension) const;
    // Whether the file can be read now: with a delivery, one still on its way is hurried and is not.
    bool Ready(const std::string& pathWithExtension) const;
    void SetDelivery(std::shared_ptr<AssetDelivery> arrivals) { delivery = std::move(arrivals); }

    const std::filesystem::path& AssetDir() const { return assetDir; }

    // TINTA_ASSETS if set, else AssetDirOf the running program.
    static std::filesystem::path DefaultAssetDir();
    // "assets" beside the executable (a copied program), else the installed assets relative to it
    // (<prefix>/share/tinta/assets for <prefix>/bin/tinta), else the build's asset folder.
    static std::filesystem::path AssetDirOf(const std::filesystem::path& executable);

private:
    std::filesystem::path assetDir;
    std::shared_ptr<AssetDelivery> delivery;
};

}  // namespace tinta
