/*
 * Saves picture bytes under a time-stamped name and turns paths into file URLs. Save builds the
 * base name from a checked stem and the local time, then tries numbered variants of it. WriteNew
 * creates each candidate exclusively, so Save can move on when another writer took the name first
 * and stop when the folder cannot be written.
 */
#include "platform/io/PictureExport.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>

namespace tinta {

namespace {

// No dot or slash passes, so the stem cannot point to another folder. The unsigned parameter
// matters because isalnum is undefined for negative values.
bool SafeStem(std::string_view stem) {
    return !stem.empty() && stem.size() <= 64 && std::all_of(stem.begin(), stem.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_';
    });
}

std::string TimeStamp(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d_%H-%M-%S", &local);
    return text;
}

// Creates the file only when no file of that name exists ("x"), so two saves never share one.
bool WriteNew(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file.c_str(), "wbx"), &std::fclose);
    if (!out) return false;
    // fwrite may only fill the stdio buffer, so the flush is what brings out an error such as a
    // full disk.
    const bool written =
        std::fwrite(bytes.data(), 1, bytes.size(), out.get()) == bytes.size() && std::fflush(out.get()) == 0;
    // Closes the file before a failed write is removed; the partial file is this call's own, as
    // "x" never opens an existing one.
    out.reset();
    if (!written) {
        std::error_code ec;
        std::filesystem::remove(file, ec);
    }
    return written;
}

}  // namespace

std::filesystem::path PictureExport::Save(const std::filesystem::path& folder, std::string_view stem,
                                          std::span<const uint8_t> bytes, std::time_t when,
                                          std::string_view extension) {
    if (folder.empty() || bytes.empty()) return {};
    std::error_code ec;
    // The error is not checked here: without the folder WriteNew fails, no file exists, and Save
    // returns empty.
    std::filesystem::create_directories(folder, ec);
    const std::string base =
        (SafeStem(stem) ? std::string(stem) : std::string("picture")) + "_" + TimeStamp(when);
    for (int i = 1; i <= MaxSameNameTries; ++i) {
        // The first try has no suffix, the second ends in "-2" and the last in "-100".
        const std::filesystem::path file =
            folder / (base + (i == 1 ? "" : "-" + std::to_string(i)) + std::string(extension));
        if (std::filesystem::exists(file, ec)) continue;
        if (WriteNew(file, bytes)) return file;
        // Taken in the meantime, or not writable at all.
        if (!std::filesystem::exists(file, ec)) return {};
    }
    return {};
}

std::string PictureExport::FileUrl(const std::filesystem::path& path) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : path.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            // High four bits first, then the low four: a space, 0x20, becomes %20.
            url += Hex[c >> 4];
            url += Hex[c & 15];
        }
    }
    return url;
}

}  // namespace tinta
