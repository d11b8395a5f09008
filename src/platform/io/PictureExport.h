// Copies of finished pictures in a folder the user browses (the pictures folder): named after the
// picture and the time, never over an existing file.
#pragma once

#include <ctime>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace tinta {

class PictureExport {
public:
    static constexpr int MaxSameNameTries = 100;  // "-2" … suffixes before giving up

    // Writes the file's bytes as <folder>/<stem>_<YYYY-MM-DD_HH-MM-SS><extension> at local time `when`
    // (with "-2", "-3" … when that name is taken), creating the folder; returns the file, or empty on
    // failure. A stem with anything but letters, digits, '-' and '_' becomes "picture".
    static std::filesystem::path Save(const std::filesystem::path& folder, std::string_view stem,
                                      std::span<const uint8_t> bytes, std::time_t when,
                                      std::string_view extension = ".png");

    // file:// URL of an absolute path, with the bytes that URLs reserve percent-encoded.
    static std::string FileUrl(const std::filesystem::path& path);
};

}  // namespace tinta
