// One text table read the way the app addresses it: the n-th child node of the root is entry n, its
// whole text content is the entry's text and its first attribute, whatever its name, the size factor.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tinta {

class Preferences;
class Resources;

class TextTable {
public:
    struct Entry {
        std::string text;   // UTF-8, markup removed
        float size = 1.0f;  // uniform local scale of the text object showing it
    };

    TextTable() = default;
    explicit TextTable(std::vector<Entry> entries) : entries(std::move(entries)) {}

    // Nothing when the document does not parse or has no root element.
    static std::optional<TextTable> Parse(std::string_view xml);
    // "<folder>/<language>" from the resources; nothing when the language is not one of the list, the
    // file is missing or it does not parse.
    static std::optional<TextTable> Load(const Resources& resources, std::string_view folder,
                                         std::string_view language);

    // Empty for an id the table does not have.
    const std::string& Text(int id) const;
    // 1 for an id the table does not have or whose first attribute is no positive decimal number.
    float Size(int id) const;
    int EntryCount() const { return static_cast<int>(entries.size()); }

private:
    std::vector<Entry> entries;
};

// The table of the current language, with the language it really came from: a table that cannot be
// read falls back to English, and when even that fails the table is empty (every text "").
struct CurrentTable {
    TextTable table;
    std::string_view language;  // a name of the language list
};
CurrentTable LoadCurrentTable(const Preferences& preferences, const Resources& resources,
                              std::string_view folder);

}  // namespace tinta
