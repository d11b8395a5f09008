#include "paint/PaintStore.h"

#include "platform/DataFolder.h"
#include "platform/Texture.h"

namespace tinta {

std::string PictureKey(const char* prefix, int picture) {
    return prefix + std::to_string(picture);
}

std::string OriginalFolder(const DataFolder& data) {
    return data.Root() + "/Original";
}
std::string OriginalPath(const DataFolder& data, int picture) {
    return OriginalFolder(data) + "/Photo" + std::to_string(picture) + ".png";
}
std::string ProgressFolder(const DataFolder& data) {
    return data.Root() + "/Progress";
}
std::string ProgressPath(const DataFolder& data, int picture) {
    return ProgressFolder(data) + "/Photo" + std::to_string(picture) + ".png";
}
std::string FinishedForLoadingFolder(const DataFolder& data, int picture) {
    return data.Root() + "/FinishedForLoading/" + std::to_string(picture);
}
std::string FinishedForLoadingPath(const DataFolder& data, int picture, int work) {
    return FinishedForLoadingFolder(data, picture) + "/Photo" + std::to_string(work) + ".png";
}
std::string FinishedFolder(const DataFolder& data, int picture) {
    return data.Root() + "/Finished/" + std::to_string(picture);
}
std::string UndoFolder(const DataFolder& data) {
    return data.Root() + "/Undo";
}
std::string UndoPath(const DataFolder& data, int step) {
    return UndoFolder(data) + "/Photo" + std::to_string(step) + ".png";
}

std::string PictureResource(int picture, bool smallScreen) {
    return (smallScreen ? "SmallImages/" : "Images/") + std::to_string(picture);
}

bool LoadPngFile(const DataFolder& data, const std::string& path, Texture& texture) {
    if (!data.FileExists(path)) return false;
    const auto bytes = data.Read(path);
    return bytes && texture.LoadImage(*bytes);
}

bool WritePngFile(DataFolder& data, const std::string& path, const Texture& texture) {
    const std::vector<uint8_t> png = texture.EncodeToPNG();
    return !png.empty() && data.Write(path, png);
}

}  // namespace tinta
