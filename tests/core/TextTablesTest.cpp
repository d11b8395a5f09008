// Checks the built text tables the way the app reads them: the document's first node is the root,
// an entry's position among the root's children is its id, its first attribute is its size factor.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "core/text/ColourNameColours.h"
#include "core/text/TextIds.h"
#include "platform/text/ArabicShaper.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextRasterizer.h"

namespace tinta {
namespace {

// Each name is also the file name of that language's table in every folder and the name of its
// test run, so it must consist of letters, digits or underscores. A new language needs its four
// table files and a larger array size; a size larger than the list would leave null pointers at
// the end.
constexpr std::array<const char*, 26> LanguageNames = {
    "Engleski",   "Francuski", "Spanski",   "Ruski",       "Portugalski", "Nemacki",    "Arapski",
    "Holandski",  "Turski",    "Danski",    "Italijanski", "Vijetnamski", "Malezijski", "Indonezanski",
    "Tajlandski", "Poljski",   "Srpski",    "Hrvatski",    "Kineski",     "Norveski",   "Svedski",
    "Japanski",   "Ceski",     "Koreanski", "Madjarski",   "Rumunski"};

struct Entry {
    std::string text;
    double size = 0;  // uniform scale of the text object
};

// When a problem is set, entries holds just what was read before it, so callers check problem
// before they use the entries.
struct Table {
    std::vector<Entry> entries;
    std::string problem;  // empty when the table reads as the app reads it
};

// Joins the text at every depth in document order: "a", then an element holding "b", then "c"
// gives "abc". Text nodes have no children, which ends the recursion.
void AppendText(const pugi::xml_node& node, std::string& out) {
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) out += child.value();
        AppendText(child, out);
    }
}

// The whole value must be a number, so "1.2x" is refused because characters remain, and an empty
// value because there is nothing to read. from_chars ignores the locale, so the decimal sign is a
// point on every machine.
std::optional<double> ParseSize(const char* value) {
    const std::string text = value;
    double size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return size;
}

// Parses with every node kind kept, so that a declaration, comment or whitespace text node that
// would take a position shows up instead of being silently dropped.
Table ReadTable(const std::string& folder, const std::string& name) {
    Table table;
    const std::filesystem::path path = std::filesystem::path(TINTA_ASSET_DIR) / folder / (name + ".xml");
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_file(path.c_str(), pugi::parse_full | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    if (!parsed) {
        table.problem = path.string() + ": " + parsed.description();
        return table;
    }
    const pugi::xml_node root = doc.first_child();
    // A declaration or comment before the root would be the first child here and one after it a
    // sibling, so either is reported.
    if (root.type() != pugi::node_element || root.next_sibling()) {
        table.problem = path.string() + ": the root element must be the document's only node";
        return table;
    }
    for (const pugi::xml_node& node : root.children()) {
        // Every accepted node adds one entry, so the size so far is this node's position and thus
        // its id.
        const std::string where = path.string() + " entry " + std::to_string(table.entries.size());
        if (node.type() != pugi::node_element) {
            table.problem = where + ": only entry elements may stand in the root";
            return table;
        }
        // A missing attribute gives an empty value in pugixml, so it is refused the same way as a
        // malformed one.
        const std::optional<double> size = ParseSize(node.first_attribute().value());
        // The check for a value comes first because the others read it. A factor of 0 is refused,
        // 2 is still allowed.
        if (!size || *size <= 0 || *size > 2) {
            table.problem = where + ": the first attribute must be a size factor in (0, 2]";
            return table;
        }
        Entry entry;
        entry.size = *size;
        AppendText(node, entry.text);
        if (entry.text.empty()) {
            table.problem = where + ": empty text";
            return table;
        }
        table.entries.push_back(std::move(entry));
    }
    return table;
}

// Each case below runs once per language, with the language name as its parameter.
class LanguageTables : public testing::TestWithParam<const char*> {};

TEST_P(LanguageTables, MainTableReadsByPositionWithEveryEntry) {
    const Table table = ReadTable("Lokalizacija", GetParam());
    ASSERT_EQ(table.problem, "");
    // Has to stop the case on a wrong count, since the next lines index the entries by id.
    ASSERT_EQ(table.entries.size(), static_cast<size_t>(TextEntryCount));
    EXPECT_EQ(table.entries[ToIndex(TextId::AppName)].text, "Tinta");
    // The placeholder must survive translation literally, or there would be nothing to replace
    // with the app's name.
    EXPECT_NE(table.entries[ToIndex(TextId::RatePrompt)].text.find("[appname]"), std::string::npos);
}

TEST_P(LanguageTables, VisitTableHoldsItsCaption) {
    const Table table = ReadTable("LokalizacijaVisit", GetParam());
    ASSERT_EQ(table.problem, "");
    EXPECT_EQ(table.entries.size(), static_cast<size_t>(VisitTextEntryCount));
}

TEST_P(LanguageTables, ColourNameTableNamesEveryReferenceColour) {
    const Table table = ReadTable("ColourNames", GetParam());
    ASSERT_EQ(table.problem, "");
    // Names and colours are matched by count, so a colour added to the list needs a name in every
    // language's table.
    EXPECT_EQ(table.entries.size(), ColourNameColours.size());
}

TEST_P(LanguageTables, FilterTableNamesEveryFilter) {
    const Table table = ReadTable("LokalizacijaFilteri", GetParam());
    ASSERT_EQ(table.problem, "");
    EXPECT_EQ(table.entries.size(), static_cast<size_t>(FilterTextEntryCount));
}

// Everything not named here falls to the Latin face, Russian and Vietnamese included, so that face
// must also cover Cyrillic and the Vietnamese accents.
FontFace FaceFor(const std::string& language) {
    if (language == "Arapski") return FontFace::Arabic;
    if (language == "Tajlandski") return FontFace::Thai;
    if (language == "Kineski" || language == "Japanski" || language == "Koreanski") return FontFace::Cjk;
    return FontFace::Latin;
}

// Catches characters that no installed font can draw (typographic quotes, spaces, ellipses).
TEST_P(LanguageTables, EveryTextHasGlyphsInTheAppFonts) {
    // Static, so one font library serves the runs of all languages instead of being built again
    // for each.
    static FontLibrary fonts;
    TextRasterizer rasterizer(fonts);
    const std::string language = GetParam();
    TextStyle style;
    style.face = FaceFor(language);
    style.pixelSize = 12;
    for (const std::string folder :
         {"Lokalizacija", "LokalizacijaVisit", "LokalizacijaFilteri", "ColourNames"}) {
        const Table table = ReadTable(folder, language);
        ASSERT_EQ(table.problem, "");
        for (size_t id = 0; id < table.entries.size(); ++id) {
            const std::string& text = table.entries[id].text;
            // Arabic is shaped first because joined letters may need other glyphs than the plain
            // characters stored in the table. The picture itself isn't looked at, only the count
            // of missing glyphs.
            const TextImage image =
                rasterizer.Render(language == "Arapski" ? ShapeArabic(text) : text, style);
            EXPECT_EQ(image.missingGlyphs, 0) << folder << "/" << language << " entry " << id << ": " << text;
        }
    }
}

// The generator puts the language name into the test name in place of a running number, so a
// failure shows at once which table is meant.
INSTANTIATE_TEST_SUITE_P(AllLanguages, LanguageTables, testing::ValuesIn(LanguageNames),
                         [](const testing::TestParamInfo<const char*>& info) { return info.param; });

TEST(TextTables, TranslationsLeaveNoEnglishText) {
    // The same word in both languages, not a missed translation.
    const std::set<std::pair<std::string, int>> sameWord = {{"Spanski", ToIndex(TextId::No)},
                                                            {"Italijanski", ToIndex(TextId::No)}};
    // These ids are skipped for every language, while sameWord excuses one id in one language:
    // "No" may stay in Spanish, but the same text in the German table is reported.
    const std::set<int> sharedEverywhere = {ToIndex(TextId::AppName), ToIndex(TextId::Ok)};
    const Table english = ReadTable("Lokalizacija", "Engleski");
    const Table englishVisit = ReadTable("LokalizacijaVisit", "Engleski");
    ASSERT_EQ(english.problem, "");
    ASSERT_EQ(englishVisit.problem, "");

    // Findings are collected and checked once at the end, so a single run lists the leftovers of
    // all languages.
    std::vector<std::string> untranslated;
    for (const std::string name : LanguageNames) {
        if (name == "Engleski") continue;
        const Table table = ReadTable("Lokalizacija", name);
        ASSERT_EQ(table.problem, "");
        // Both tables are read with the same id below, so their lengths must agree first.
        ASSERT_EQ(table.entries.size(), english.entries.size()) << name;
        for (size_t id = 0; id < table.entries.size(); ++id) {
            const int index = static_cast<int>(id);
            if (sharedEverywhere.count(index) || sameWord.count({name, index})) continue;
            if (table.entries[id].text == english.entries[id].text) {
                untranslated.push_back(name + " " + std::to_string(id) + ": " + table.entries[id].text);
            }
        }
        const Table visit = ReadTable("LokalizacijaVisit", name);
        // Stops before the first entry is read if the table gave none, for example because its
        // file could not be loaded.
        ASSERT_FALSE(visit.entries.empty()) << name;
        if (visit.entries[0].text == englishVisit.entries[0].text) untranslated.push_back(name + " visit");
    }
    EXPECT_TRUE(untranslated.empty()) << testing::PrintToString(untranslated);
}

TEST(TextTables, NonLatinScriptsCarryNoLatinWordsBesideNames) {
    // Names, marks and placeholders that stay in Latin letters; "CC BY" before "CC", which stands alone
    // in some.
    const std::array<const char*, 8> tokens = {"[appname]",        "[path]", "[count]", "Tinta",
                                               "Creative Commons", "CC BY",  "CC",      "OK"};
    std::vector<std::string> latin;
    for (const std::string name : {"Ruski", "Arapski", "Tajlandski", "Kineski", "Japanski", "Koreanski"}) {
        const Table table = ReadTable("Lokalizacija", name);
        ASSERT_EQ(table.problem, "");
        for (size_t id = 0; id < table.entries.size(); ++id) {
            // A copy, because the tokens are cut out of it while the message shows the full entry.
            std::string text = table.entries[id].text;
            for (const std::string token : tokens) {
                // Each cut shortens the text, so the search ends. With "CC" removed before "CC
                // BY", a stray "BY" would be left and reported as Latin.
                for (size_t at = text.find(token); at != std::string::npos; at = text.find(token)) {
                    text.erase(at, token.size());
                }
            }
            for (const char c : text) {
                // Looking at single bytes works because UTF-8 writes other scripts entirely in
                // bytes above the ASCII range, so no part of a Cyrillic or Chinese character can
                // pass for a Latin letter.
                if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
                    latin.push_back(name + " " + std::to_string(id) + ": " + table.entries[id].text);
                    // One Latin letter is enough, and leaving here lists the entry once.
                    break;
                }
            }
        }
    }
    EXPECT_TRUE(latin.empty()) << testing::PrintToString(latin);
}

}  // namespace
}  // namespace tinta
