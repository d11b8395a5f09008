// The app's private data folder. Paths are full path strings below Root(), built by callers from
// fixed patterns and numbers; anything that would leave the folder is refused.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tinta {

class AppendFile;

class DataFolder {
public:
    // Removes the temporary files of writes that a crash or kill interrupted (RemoveStrayTempFiles).
    explicit DataFolder(std::filesystem::path root);

    // The folder as a string without a trailing slash, to which callers append "/Progress/…".
    const std::string& Root() const { return rootString; }

    bool Exists(const std::string& path) const;  // file or folder
    bool FileExists(const std::string& path) const;
    bool FolderExists(const std::string& path) const;
    std::optional<std::vector<uint8_t>> Read(const std::string& path) const;
    // Atomic: written to a temporary file in the same folder, flushed, then renamed over the target;
    // on failure the old file stays as it was and false is returned.
    bool Write(const std::string& path, std::span<const uint8_t> bytes);
    bool Copy(const std::string& from, const std::string& to);
    // Renames a file inside the folder; false (and nothing moved) when `to` exists already.
    bool Rename(const std::string& from, const std::string& to);
    // Opens the file for appends after its first keepBytes bytes, cutting off the rest (a torn tail)
    // and creating it when missing; null when it cannot be opened.
    std::unique_ptr<AppendFile> OpenAppend(const std::string& path, uint64_t keepBytes);
    bool Delete(const std::string& path);
    bool CreateFolder(const std::string& path);  // with missing parents
    bool DeleteFolder(const std::string& path);  // with everything in it
    // Full paths of the regular files directly inside the folder, sorted by name.
    std::vector<std::string> ListFiles(const std::string& folder) const;
    // Every file below the root with its size, as paths relative to the root (for snapshots).
    std::vector<std::pair<std::string, uintmax_t>> AllFiles() const;

    // Deletes every temporary file of an unfinished write below the root; only one process uses the
    // folder, so at start none of them can still be written.
    void RemoveStrayTempFiles();

    // $XDG_DATA_HOME/tinta, else ~/.local/share/tinta.
    static std::filesystem::path DefaultRoot();

private:
    // The path inside the root, or nothing when it would point outside.
    std::optional<std::filesystem::path> Resolve(const std::string& path) const;

    std::filesystem::path root;
    std::string rootString;
};

}  // namespace tinta
