/*
 * Keeps settings in one in-memory map whose values are an int or a string. A write replaces
 * whatever the key held, its type included, and a typed read falls back when the key is missing or
 * holds the other type.
 */
#include "platform/io/MemoryPreferences.h"

namespace tinta {

bool MemoryPreferences::HasKey(const std::string& key) const {
    return values.contains(key);
}

std::string MemoryPreferences::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    // get_if yields null on a type mismatch where std::get would throw: after SetInt("a", 5),
    // GetString("a", "x") returns "x".
    const auto* text = std::get_if<std::string>(&it->second);
    return text ? *text : fallback;
}

int MemoryPreferences::GetInt(const std::string& key, int fallback) const {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    const auto* number = std::get_if<int>(&it->second);
    return number ? *number : fallback;
}

void MemoryPreferences::SetString(const std::string& key, const std::string& value) {
    values[key] = value;
}

void MemoryPreferences::SetInt(const std::string& key, int value) {
    values[key] = value;
}

void MemoryPreferences::DeleteKey(const std::string& key) {
    values.erase(key);
}

std::unique_ptr<Preferences> MakeMemoryPreferences() {
    return std::make_unique<MemoryPreferences>();
}

}  // namespace tinta
