// The table reader on small documents that show each way a table can be shaped or damaged.
#include <gtest/gtest.h>

#include <optional>

#include "core/XmlParserFixture.h"
#include "core/text/FilterLocalization.h"
#include "core/text/TextTable.h"

namespace tinta::testing {
namespace {

// Nine entries result: eight elements and the loose text between them. The declaration, the
// comment and the line break after the first entry take no position; if they did, all later ids
// would shift.
TEST(XmlParserTable, EntriesArePositionsWithWholeTextAndFirstAttributeAsSize) {
    const std::optional<TextTable> table = TextTable::Parse(
        "<?xml version=\"1.0\"?><!-- notes --><t>"
        "<e size=\"0.75\" id=\"0\">Plain</e>\n  "
        "<e s=\"1.5\"><b>Bold</b> and <i>italic</i></e>"
        "loose text"
        "<e id=\"x\" size=\"0.5\">first attribute is no number</e>"
        "<e size=\"0,8\">comma</e><e size=\"-2\">negative</e><e size=\"inf\">endless</e>"
        "<e size=\"0.9x\">trailing</e><e>no attribute</e></t>");
    // Stops the test here, because the lines below dereference the optional.
    ASSERT_TRUE(table);
    ASSERT_EQ(table->EntryCount(), 9);
    EXPECT_EQ(table->Text(0), "Plain");
    EXPECT_FLOAT_EQ(table->Size(0), 0.75f);
    EXPECT_EQ(table->Text(1), "Bold and italic");
    // The attribute is taken by position, not by name: "s" works as well as "size".
    EXPECT_FLOAT_EQ(table->Size(1), 1.5f);
    EXPECT_EQ(table->Text(2), "loose text");  // a text node takes a position
    EXPECT_EQ(table->Text(3), "first attribute is no number");
    // Anything that is not a plain positive number falls back to 1: a comma, a minus, "inf",
    // trailing letters or no attribute. Entry 3 has a good size of 0.5, but as its second
    // attribute, so it also gets 1.
    for (int id = 3; id <= 8; ++id) EXPECT_FLOAT_EQ(table->Size(id), 1.0f) << table->Text(id);
    // One past the last entry reads as empty text.
    EXPECT_EQ(table->Text(9), "");
}

TEST(XmlParserTable, UnreadableDocumentsGiveNoTable) {
    EXPECT_FALSE(TextTable::Parse(""));
    // An unclosed document yields nothing at all, not a table with the entries read so far.
    EXPECT_FALSE(TextTable::Parse("<t><e size=\"1\">open"));
    EXPECT_FALSE(TextTable::Parse("just text"));
}

// Depth costs no stack: the nesting a hostile table can reach is bounded by its size only.
TEST(XmlParserTable, DeeplyNestedEntriesGiveTheirWholeText) {
    for (const int depth : {10'000, 100'000}) {
        SCOPED_TRACE(depth);
        // Builds one entry with text before, inside and after the nested tags, followed by a
        // second plain entry.
        std::string xml = "<t><e size=\"0.5\">top ";
        for (int i = 0; i < depth; ++i) xml += "<b>";
        xml += "deep";
        for (int i = 0; i < depth; ++i) xml += "</b>";
        xml += " tail</e><e>next</e></t>";
        const std::optional<TextTable> table = TextTable::Parse(xml);
        ASSERT_TRUE(table);
        ASSERT_EQ(table->EntryCount(), 2);
        // "top ", "deep" and " tail" are joined in document order, so text after the closing tags
        // is not lost.
        EXPECT_EQ(table->Text(0), "top deep tail");
        // The size comes from the outer entry, not from the tags inside it.
        EXPECT_FLOAT_EQ(table->Size(0), 0.5f);
        // The whole nest takes a single position, which leaves the next entry at 1.
        EXPECT_EQ(table->Text(1), "next");
    }
}

TEST_F(XmlParserTest, LoadRefusesNamesOutsideTheLanguageList) {
    const Resources& assets = engine->Assets();
    EXPECT_TRUE(TextTable::Load(assets, "Lokalizacija", "Nemacki"));
    // The path leads back to the table loaded one line above, so the refusal is due to the name
    // and not to a missing file.
    EXPECT_FALSE(TextTable::Load(assets, "Lokalizacija", "../Lokalizacija/Nemacki"));
    EXPECT_FALSE(TextTable::Load(assets, "Lokalizacija", "README"));
}

TEST_F(XmlParserTest, MissingTablesFallBackToEnglishThenToEmptyTexts) {
    SetLanguage("Nemacki");
    const Resources elsewhere(folder);  // an asset folder without tables
    const CurrentTable none = LoadCurrentTable(engine->Prefs(), elsewhere, "Lokalizacija");
    // Neither German nor English exists in this folder. The result still names English as its
    // language and carries an empty table, so callers need no special case.
    EXPECT_EQ(none.language, "Engleski");
    EXPECT_EQ(none.table.Text(9), "");

    // copy_file does not create folders, so the target folder has to exist first.
    std::filesystem::create_directories(folder / "Lokalizacija");
    std::filesystem::copy_file(std::filesystem::path(TINTA_ASSET_DIR) / "Lokalizacija" / "Engleski.xml",
                               folder / "Lokalizacija" / "Engleski.xml");
    // The same Resources object now finds the file, and German is still stored: a missing table
    // leads to the English one.
    const CurrentTable english = LoadCurrentTable(engine->Prefs(), elsewhere, "Lokalizacija");
    EXPECT_EQ(english.language, "Engleski");
    EXPECT_EQ(english.table.Text(9), "Settings");
}

TEST_F(XmlParserTest, FilterCaptionShowsItsTableEntryInTheLanguageAndItsFace) {
    const struct {
        const char* language;
        const char* expected;
        FontFace face;
    } cases[] = {{"Nemacki", "Aquarell", FontFace::Latin},
                 {"Tajlandski", "สีน้ำ", FontFace::Thai},
                 {"Kineski", "水彩", FontFace::Latin},  // the CJK face fills in for the Latin one
                 {"garbage", "Watercolour", FontFace::Latin}};
    for (const auto& c : cases) {
        SetLanguage(c.language);
        GameObject& object = engine->Scenes().CreateObject("Filter3");
        // Kept inactive until the fields are set, because activation is what fills the text.
        object.SetActive(false);
        TextMesh& text = object.AddComponent<TextMesh>();
        FilterLocalization& caption = object.AddComponent<FilterLocalization>();
        caption.en_FilterName = "Watercolour";
        caption.fr_FilterName = "Aquarelle";
        // With an entry set, the caption comes from the table and not from the two names above;
        // German shows "Aquarell", which is neither of them.
        caption.entry = 3;
        object.SetActive(true);
        EXPECT_EQ(text.text, c.expected) << c.language;
        EXPECT_EQ(text.font, c.face) << c.language;
    }
}

TEST_F(XmlParserTest, FilterCaptionWithoutEntryIsFrenchOnlyInFrench) {
    // No entry is set, so the two names are all there is: French gets its own, German and an
    // unknown language get the English one.
    for (const auto& [language, expected] :
         {std::pair{"Francuski", "Lumière"}, std::pair{"Nemacki", "Light"}, std::pair{"garbage", "Light"}}) {
        SetLanguage(language);
        GameObject& object = engine->Scenes().CreateObject("Filter1");
        object.SetActive(false);
        TextMesh& text = object.AddComponent<TextMesh>();
        FilterLocalization& caption = object.AddComponent<FilterLocalization>();
        caption.en_FilterName = "Light";
        caption.fr_FilterName = "Lumière";
        object.SetActive(true);
        EXPECT_EQ(text.text, expected) << language;
    }
}

}  // namespace
}  // namespace tinta::testing
