#include "finishing/StoredImage.h"

#include "platform/Log.h"
#include "platform/io/DataFolder.h"
#include "platform/render/Texture.h"

namespace tinta {

std::shared_ptr<Texture> ReadStoredImage(const DataFolder& data, const std::string& path) {
    if (!data.FileExists(path)) return nullptr;
    const auto bytes = data.Read(path);
    // The texture takes the file's size; 512 is only where it starts.
    auto texture = std::make_shared<Texture>(512, 512);
    if (!bytes || !texture->LoadImage(*bytes)) {
        LogLine("Not a readable image: " + path);
        return nullptr;
    }
    return texture;
}

}  // namespace tinta
