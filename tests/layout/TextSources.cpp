/*
 * Reads the table families from tab-separated sources and then, for one language, maps each text
 * as shown back to the entries that produce it. An entry is named by two positions, its family's
 * place in the list and its id in that family, so the order of both lists carries meaning through
 * to the place table.
 */
#include "TextSources.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/text/LanguageList.h"
#include "core/text/TextTable.h"
#include "platform/text/ArabicShaper.h"
#include "settings/RateDialog2.h"

namespace tinta::testing {
namespace {

std::vector<std::vector<std::string>> Rows(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::istringstream cells(line);
        // An empty cell between tabs is kept, but one after the last tab yields no field, so such
        // a row is shorter and at() on it throws.
        for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
        rows.push_back(std::move(fields));
    }
    return rows;
}

// Files whose rows are id, key, kind, design factor; an id left out is reserved, kept by an invisible
// placeholder in the tables.
std::vector<SourceEntry> SizedEntries(const std::filesystem::path& path) {
    std::vector<SourceEntry> entries;
    for (const auto& row : Rows(path)) {
        const size_t id = std::stoul(row.at(0));
        // Ids 0, 1 and 4 give five entries, with 2 and 3 reserved. Rows may come in any order; of
        // two with one id the later wins.
        if (id >= entries.size()) entries.resize(id + 1, {"Reserved", 1});
        entries[id] = {row.at(1), std::stof(row.at(3))};
    }
    return entries;
}

}  // namespace

std::vector<TextFamily> ReadTextFamilies(const std::filesystem::path& sources) {
    std::vector<SourceEntry> colours;
    // The id of a colour is its row's position, so moving a row renumbers those after it.
    for (const auto& row : Rows(sources / "colournames.tsv")) colours.push_back({row.at(1), 1});
    return {
        {"main", "Lokalizacija", SizedEntries(sources / "entries.tsv")},
        {"visit", "LokalizacijaVisit", {{"VisitOurWebsite", 1}}},
        {"filters", "LokalizacijaFilteri", SizedEntries(sources / "filter_entries.tsv")},
        {"colours", "ColourNames", colours},
    };
}

ShownTexts LoadShownTexts(const std::vector<TextFamily>& families, const Resources& assets,
                          std::string_view language) {
    ShownTexts shown;
    std::string appName;
    for (int family = 0; family < static_cast<int>(families.size()); ++family) {
        const std::optional<TextTable> table = TextTable::Load(assets, families[family].folder, language);
        if (!table)
            throw std::runtime_error("no " + families[family].folder + " table for " + std::string(language));
        // Family 0 has to stay the main one: its entry 0 is the app name put into the texts of
        // every family, read before any text is built.
        if (family == 0) appName = table->Text(0);
        for (int id = 0; id < table->EntryCount(); ++id) {
            std::string text = RateDialog2::WithAppName(table->Text(id), appName);
            // Shaping comes after the name is put in, so the name is shaped along with its
            // sentence.
            if (language == ArabicLanguage) text = ShapeArabic(text);
            shown[text].push_back({family, id});
        }
    }
    return shown;
}

}  // namespace tinta::testing
