// The painting engine's image files: which resource a picture opens from, and PNG reads and writes
// below the data folder (keys and paths are the shell's StoredKeys).
#pragma once

#include <string>

namespace tinta {

class DataFolder;
class Texture;

// "SmallImages/" + N on small screens, else "Images/" + N.
std::string PictureResource(int picture, bool smallScreen);

// Decodes the file into the texture (taking the file's size) when it exists and decodes; otherwise
// the texture stays as it was and false is returned, so a damaged file falls back like a missing one.
bool LoadPngFile(const DataFolder& data, const std::string& path, Texture& texture);
// Encodes the texture and writes it atomically.
bool WritePngFile(DataFolder& data, const std::string& path, const Texture& texture);

}  // namespace tinta
