// The text-table generator's sources as the layout audit needs them: each table family's entries
// with their names and design size factors, and every language's texts as the app shows them.
#pragma once

#include <compare>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tinta {
class Resources;
}

namespace tinta::testing {

struct SourceEntry {
    std::string key;
    float designFactor = 1;  // the size factor the entry has where nothing makes it shrink
};

struct TextFamily {
    std::string name;    // as the place table names it
    std::string folder;  // of its tables in the assets
    std::vector<SourceEntry> entries;
};

// Main, visit, filter and colour-name families, read from the generator's folder.
std::vector<TextFamily> ReadTextFamilies(const std::filesystem::path& sources);

struct EntryRef {
    int family = 0;
    int id = 0;
    auto operator<=>(const EntryRef&) const = default;
};

// Every entry of every family by the text the app shows for it in a language: Arabic shaped, the app
// name put in for its placeholder.
using ShownTexts = std::unordered_map<std::string, std::vector<EntryRef>>;
ShownTexts LoadShownTexts(const std::vector<TextFamily>& families, const Resources& assets,
                          std::string_view language);

}  // namespace tinta::testing
