// The data folder on POSIX files: path checks against the root, atomic writes, listings.
#include "platform/io/DataFolder.h"

#include "platform/io/AppendFile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace tinta {

namespace fs = std::filesystem;

namespace {

// Temporary files of unfinished writes; callers' names never start with a dot, so listings skip them.
constexpr std::string_view TempPrefix = ".write-";

bool IsTempName(const fs::path& path) {
    return path.filename().string().starts_with(TempPrefix);
}

fs::path WithoutTrailingSeparator(fs::path path) {
    if (!path.has_filename() && path.has_relative_path()) path = path.parent_path();
    return path;
}

bool HasDotDot(const fs::path& path) {
    return std::any_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

// Writes all bytes to a new temporary file in folder and makes them durable; the file's path on
// success, nothing (and no file left behind) on failure. Plain write calls rather than stdio, so a short
// write or a full disk is seen at the call that failed.
std::optional<fs::path> WriteTempFile(const fs::path& folder, std::span<const uint8_t> bytes) {
    std::string name = (folder / (std::string(TempPrefix) + "XXXXXX")).string();
    int fd = mkstemp(name.data());
    if (fd < 0) return std::nullopt;
    // mkstemp creates the file private to its owner; written files are ordinary user files.
    bool ok = fchmod(fd, 0644) == 0;
    for (size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    ok = ok && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (!ok) {
        unlink(name.c_str());
        return std::nullopt;
    }
    return fs::path(name);
}

// Makes a rename inside folder survive a power cut; a failure here leaves the write done anyway.
void SyncFolder(const fs::path& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

DataFolder::DataFolder(fs::path rootPath) {
    std::error_code ec;
    fs::path absolute = fs::absolute(rootPath, ec);
    root = WithoutTrailingSeparator((ec ? rootPath : absolute).lexically_normal());
    rootString = root.string();
    RemoveStrayTempFiles();
}

void DataFolder::RemoveStrayTempFiles() {
    std::error_code ec;
    std::vector<fs::path> stray;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entryError;
        if (IsTempName(it->path()) && it->is_regular_file(entryError)) stray.push_back(it->path());
    }
    for (const fs::path& path : stray) fs::remove(path, ec);
}

std::optional<fs::path> DataFolder::Resolve(const std::string& path) const {
    fs::path candidate(path);
    // Refused outright rather than normalised: a path that climbs is never built by the app.
    if (!candidate.is_absolute() || HasDotDot(candidate) || path.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    candidate = WithoutTrailingSeparator(candidate.lexically_normal());
    // Compared by components, so a sibling such as "<root>2/x" does not pass as inside.
    auto rootEnd = std::mismatch(root.begin(), root.end(), candidate.begin(), candidate.end()).first;
    if (rootEnd != root.end()) return std::nullopt;
    return candidate;
}

bool DataFolder::Exists(const std::string& path) const {
    auto resolved = Resolve(path);
    std::error_code ec;
    return resolved && fs::exists(*resolved, ec);
}

bool DataFolder::FileExists(const std::string& path) const {
    auto resolved = Resolve(path);
    std::error_code ec;
    return resolved && fs::is_regular_file(*resolved, ec);
}

bool DataFolder::FolderExists(const std::string& path) const {
    auto resolved = Resolve(path);
    std::error_code ec;
    return resolved && fs::is_directory(*resolved, ec);
}

std::optional<std::vector<uint8_t>> DataFolder::Read(const std::string& path) const {
    auto resolved = Resolve(path);
    std::error_code ec;
    if (!resolved || !fs::is_regular_file(*resolved, ec)) return std::nullopt;
    std::ifstream in(*resolved, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool DataFolder::Write(const std::string& path, std::span<const uint8_t> bytes) {
    auto resolved = Resolve(path);
    if (!resolved) return false;
    std::error_code ec;
    fs::path folder = resolved->parent_path();
    if (!fs::is_directory(folder, ec) || fs::is_directory(*resolved, ec)) return false;

    std::optional<fs::path> temp = WriteTempFile(folder, bytes);
    if (!temp) return false;
    if (std::rename(temp->c_str(), resolved->c_str()) != 0) {
        unlink(temp->c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool DataFolder::Copy(const std::string& from, const std::string& to) {
    std::optional<std::vector<uint8_t>> bytes = Read(from);
    return bytes && Write(to, *bytes);
}

bool DataFolder::Rename(const std::string& from, const std::string& to) {
    auto source = Resolve(from);
    auto target = Resolve(to);
    std::error_code ec;
    if (!source || !target || fs::exists(*target, ec) || !fs::is_regular_file(*source, ec)) return false;
    if (std::rename(source->c_str(), target->c_str()) != 0) return false;
    SyncFolder(target->parent_path());
    return true;
}

std::unique_ptr<AppendFile> DataFolder::OpenAppend(const std::string& path, uint64_t keepBytes) {
    auto resolved = Resolve(path);
    if (!resolved) return nullptr;
    const bool created = !fs::exists(*resolved);
    const int fd = open(resolved->c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return nullptr;
    auto file = std::make_unique<AppendFile>(fd);
    struct stat info {};
    if (fstat(fd, &info) != 0) return nullptr;
    const uint64_t size = static_cast<uint64_t>(info.st_size);
    if (size > keepBytes && ftruncate(fd, static_cast<off_t>(keepBytes)) != 0) return nullptr;
    file->size = std::min(size, keepBytes);
    // A new file's name must survive a power cut as well as its records.
    if (created) SyncFolder(resolved->parent_path());
    return file;
}

bool DataFolder::Delete(const std::string& path) {
    auto resolved = Resolve(path);
    std::error_code ec;
    if (!resolved || fs::is_directory(*resolved, ec)) return false;
    return fs::remove(*resolved, ec);
}

bool DataFolder::CreateFolder(const std::string& path) {
    auto resolved = Resolve(path);
    if (!resolved) return false;
    std::error_code ec;
    fs::create_directories(*resolved, ec);
    return fs::is_directory(*resolved, ec);
}

bool DataFolder::DeleteFolder(const std::string& path) {
    auto resolved = Resolve(path);
    std::error_code ec;
    if (!resolved || !fs::is_directory(fs::symlink_status(*resolved, ec))) return false;
    fs::remove_all(*resolved, ec);
    return !ec;
}

std::vector<std::string> DataFolder::ListFiles(const std::string& folder) const {
    std::vector<std::string> files;
    auto resolved = Resolve(folder);
    std::error_code ec;
    if (!resolved) return files;
    for (fs::directory_iterator it(*resolved, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entryError;
        if (it->is_regular_file(entryError) && !IsTempName(it->path())) files.push_back(it->path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::pair<std::string, uintmax_t>> DataFolder::AllFiles() const {
    std::vector<std::pair<std::string, uintmax_t>> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entryError;
        if (!it->is_regular_file(entryError) || IsTempName(it->path())) continue;
        uintmax_t size = it->file_size(entryError);
        if (!entryError) files.emplace_back(it->path().lexically_relative(root).generic_string(), size);
    }
    std::sort(files.begin(), files.end());
    return files;
}

fs::path DataFolder::DefaultRoot() {
    // XDG asks for relative values of XDG_DATA_HOME to be ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "tinta";
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : "/tmp";
    }
    return fs::path(home) / ".local" / "share" / "tinta";
}

}  // namespace tinta
