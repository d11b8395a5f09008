// The plain key-value map behind both stores: the memory store is only this, the SQLite store keeps
// one as its read cache.
#pragma once

#include "platform/io/Preferences.h"

namespace tinta {

class MemoryPreferences final : public Preferences {
public:
    MemoryPreferences() = default;
    explicit MemoryPreferences(std::map<std::string, Value> values) : values(std::move(values)) {}

    bool HasKey(const std::string& key) const override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    int GetInt(const std::string& key, int fallback = 0) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, int value) override;
    void DeleteKey(const std::string& key) override;
    std::map<std::string, Value> All() const override { return values; }

private:
    std::map<std::string, Value> values;
};

}  // namespace tinta
