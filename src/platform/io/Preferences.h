// The persistent key-value store of strings and integers.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace tinta {

class Preferences {
public:
    using Value = std::variant<int, std::string>;
    virtual ~Preferences() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    // A key that holds the other type reads as the default.
    virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // Every key with its value, sorted by key (for snapshots and tests).
    virtual std::map<std::string, Value> All() const = 0;
};

// Keeps everything in memory; for unit tests.
std::unique_ptr<Preferences> MakeMemoryPreferences();

// SQLite database at path; every write is its own transaction. A database SQLite reports as damaged is
// moved aside (path + ".corrupt", then ".corrupt1" …) and replaced by a fresh one; one that cannot be
// opened or written for another reason (full disk, I/O error, read-only) is kept, its values are read
// if they can be, and this run's writes stay in memory. Both are logged with the reason.
std::unique_ptr<Preferences> MakeSqlitePreferences(const std::filesystem::path& path);

}  // namespace tinta
