// The painting engine's stored keys and image files below the data folder.
#pragma once

#include <string>

namespace tinta {

class DataFolder;
class Texture;

namespace paintkeys {
inline constexpr const char* Progress = "progres";             // + N: Progress/Photo<N>.png holds a colouring
inline constexpr const char* FinishedTex = "finishedTex";      // + N: My works may re-open it
inline constexpr const char* SavedOriginal = "SavedOriginal";  // + N: Original/Photo<N>.png exists
inline constexpr const char* CheckFinish = "CheckFinish";      // + N: the picture is complete
inline constexpr const char* BeingColoured = "KljucDaJeSlikaPocetaDaSeBoji";  // + N
inline constexpr const char* OncePerSession = "jednomPoSesisji";
inline constexpr const char* Marker = "sss";
}  // namespace paintkeys

std::string PictureKey(const char* prefix, int picture);

std::string OriginalFolder(const DataFolder& data);
std::string OriginalPath(const DataFolder& data, int picture);
std::string ProgressFolder(const DataFolder& data);
std::string ProgressPath(const DataFolder& data, int picture);
std::string FinishedForLoadingFolder(const DataFolder& data, int picture);
std::string FinishedForLoadingPath(const DataFolder& data, int picture, int work);
std::string FinishedFolder(const DataFolder& data, int picture);
std::string UndoFolder(const DataFolder& data);
std::string UndoPath(const DataFolder& data, int step);

// "SmallImages/" + N on small screens, else "Images/" + N.
std::string PictureResource(int picture, bool smallScreen);

// Decodes the file into the texture (taking the file's size) when it exists and decodes; otherwise
// the texture stays as it was and false is returned, so a damaged file falls back like a missing one.
bool LoadPngFile(const DataFolder& data, const std::string& path, Texture& texture);
// Encodes the texture and writes it atomically.
bool WritePngFile(DataFolder& data, const std::string& path, const Texture& texture);

}  // namespace tinta
