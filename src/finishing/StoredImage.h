// Decoding a PNG of the data folder into a texture, with nothing returned for a missing or broken file.
#pragma once

#include <memory>
#include <string>

namespace tinta {

class DataFolder;
class Texture;

std::shared_ptr<Texture> ReadStoredImage(const DataFolder& data, const std::string& path);

}  // namespace tinta
