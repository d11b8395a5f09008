/*
 * Turns a picture number into its resource key and moves PNG images between the data folder and a
 * texture, giving false when a step fails.
 */
#include "paint/PaintStore.h"

#include "core/StoredKeys.h"
#include "platform/io/DataFolder.h"
#include "platform/render/Texture.h"

namespace tinta {

std::string PictureResource(int picture, bool smallScreen) {
    return smallScreen ? stored::SmallImagesResource(picture) : stored::ImagesResource(picture);
}

bool LoadPngFile(const DataFolder& data, const std::string& path, Texture& texture) {
    if (!data.FileExists(path)) return false;
    const auto bytes = data.Read(path);
    return bytes && texture.LoadImage(*bytes);
}

bool WritePngFile(DataFolder& data, const std::string& path, const Texture& texture) {
    const std::vector<uint8_t> png = texture.EncodeToPNG();
    // An empty encoding stops here, so it cannot replace the existing file.
    return !png.empty() && data.Write(path, png);
}

}  // namespace tinta
