/*
 * Checks the components that put translated text on screen against the committed language tables.
 * A test stores a language name in the preferences, binds text objects to an inactive parser and
 * then activates it, which writes text, scale and font into the bound objects. Requests by entry
 * number use the same tables but read the stored language at the moment of the call. Binding comes
 * before activation, and a later change of language reaches bound texts through PromeniJezik or
 * the Z key.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/XmlParserFixture.h"
#include "core/text/TextTable.h"
#include "core/text/xmlParser.h"
#include "core/text/xmlParserFirstScene.h"
#include "core/text/xmlParserLoadingScene.h"
#include "core/text/xmlParserVisit.h"
#include "platform/text/ArabicShaper.h"

namespace tinta::testing {
namespace {

constexpr int SettingsSlot = 3;  // shows entry 9, "Settings"
constexpr int SettingsEntry = 9;

// The stored value and the table are separate because they differ for damaged values: "nemacki" is
// stored, yet text and size must come from Engleski.
struct LanguageCase {
    const char* stored;    // the value under "jezik"
    std::string settings;  // the text of entry 9 as the slot must show it
    const char* table;     // the language whose size factor it must take
    FontFace font;
};

// The size factor an entry has in a language's committed table; measured, so read rather than pinned.
float TableSize(const Resources& assets, std::string_view language, int entry,
                std::string_view folder = "Lokalizacija") {
    // A missing table gives -1. The reader turns negative sizes into 1, so -1 matches no real
    // factor and the comparison fails instead of agreeing with the fallback.
    const std::optional<TextTable> table = TextTable::Load(assets, folder, language);
    return table ? table->Size(entry) : -1;
}

// Joins the engine fixture with gtest's parameter interface, so the tests see both the engine and
// GetParam.
class XmlParserLanguages : public XmlParserTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(XmlParserLanguages, FillsSlotAndAnswersRequests) {
    const LanguageCase& c = GetParam();
    SetLanguage(c.stored);
    TextMesh& text = NewText("SettingsTitle");
    xmlParser& parser = NewParser<xmlParser>("Parser");
    parser.RegisterSlot(SettingsSlot, &text);
    // First activation applies the stored language, so the language and the slot have to be set by
    // now.
    parser.Object().SetActive(true);

    const float size = TableSize(engine->Assets(), c.table, SettingsEntry);
    EXPECT_EQ(text.text, c.settings);
    // The factor scales the object as a whole, hence the check on more than one axis.
    EXPECT_FLOAT_EQ(text.Object().LocalScale().x, size);
    EXPECT_FLOAT_EQ(text.Object().LocalScale().z, size);
    EXPECT_EQ(text.font, c.font);
    // A request must agree with what the slot shows, including the Arabic shaping.
    EXPECT_EQ(parser.VratiMiTekst(SettingsEntry), c.settings);
    EXPECT_FLOAT_EQ(parser.VratiMiVelicinu(SettingsEntry), size);
}

// The Arabic text goes through ShapeArabic because slots show the shaped letters, not the raw
// table text. Thai is the one language here that needs another face.
INSTANTIATE_TEST_SUITE_P(
    Tables, XmlParserLanguages,
    ::testing::Values(LanguageCase{"Engleski", "Settings", "Engleski", FontFace::Latin},
                      LanguageCase{"Nemacki", "Einstellungen", "Nemacki", FontFace::Latin},
                      LanguageCase{"Arapski", ShapeArabic("الإعدادات"), "Arapski", FontFace::Latin},
                      LanguageCase{"Tajlandski", "การตั้งค่า", "Tajlandski", FontFace::Thai},
                      // Damaged values, one of them a path out of the table folder, read as English.
                      LanguageCase{"../Lokalizacija/Nemacki", "Settings", "Engleski", FontFace::Latin},
                      LanguageCase{"nemacki", "Settings", "Engleski", FontFace::Latin},
                      LanguageCase{"", "Settings", "Engleski", FontFace::Latin}));

TEST_F(XmlParserTest, ArabicRequestsAreShapedWithArabicIndicDigits) {
    SetLanguage("Arapski");
    xmlParser& parser = NewParser<xmlParser>("Parser");
    const std::string licence = parser.VratiMiTekst(75);  // "... CC BY 3.0"
    // The searches work on UTF-8 bytes. An ASCII '3' cannot occur inside a multi-byte character,
    // so finding none proves that the digit was replaced.
    EXPECT_NE(licence.find("٣"), std::string::npos) << licence;
    EXPECT_EQ(licence.find('3'), std::string::npos) << licence;
}

TEST_F(XmlParserTest, EverySlotIsFilledAndEmptySlotsAreSkipped) {
    SetLanguage("Nemacki");
    xmlParser& parser = NewParser<xmlParser>("Parser");
    std::vector<TextMesh*> texts;
    for (int slot = 0; slot < xmlParser::SlotTotal; ++slot) {
        // Leaves slots 0, 7, 14 and so on null. The slots read by number below (4, 5, 36, 37 and
        // 150) are not multiples of 7, so their pointers are set.
        if (slot % 7 == 0) continue;  // left empty, as in a scene that has no object there
        texts.push_back(&NewText("Slot" + std::to_string(slot)));
        parser.RegisterSlot(slot, texts.back());
    }
    // SlotTotal is one past the last valid slot.
    parser.RegisterSlot(xmlParser::SlotTotal, texts.front());  // out of range: ignored
    parser.Object().SetActive(true);

    // Slots 4 and 5 share entry 10, slots 36 and 37 entry 9 with a size factor of its own.
    for (int slot : {4, 5}) {
        EXPECT_EQ(parser.Tekstovi[slot]->text, "Sprache");
        EXPECT_FLOAT_EQ(parser.Tekstovi[slot]->Object().LocalScale().y, 1.0f);
    }
    const float settingsSize = TableSize(engine->Assets(), "Nemacki", SettingsEntry);
    // Guards the scale check below: with a factor of 1, a slot that was never scaled would pass
    // too.
    ASSERT_LT(settingsSize, 1.0f);
    for (int slot : {36, 37}) {
        EXPECT_EQ(parser.Tekstovi[slot]->text, "Einstellungen");
        EXPECT_FLOAT_EQ(parser.Tekstovi[slot]->Object().LocalScale().y, settingsSize);
    }
    EXPECT_EQ(parser.Tekstovi[150]->text, "Malbuch");
    // Covers the slots not named above: each bound text must have received something.
    for (TextMesh* text : texts) EXPECT_FALSE(text->text.empty()) << text->Object().Name();
}

TEST_F(XmlParserTest, ThaiSwapsTheFontOfEverySlotAndLeavingThaiRestoresIt) {
    SetLanguage("Tajlandski");
    xmlParser& parser = NewParser<xmlParser>("Parser");
    // Set to something other than Latin, so the check after leaving Thai shows that the parser's
    // own field is restored and not a fixed face.
    parser.ObicanFont = FontFace::Cjk;  // a scene may pick any normal face
    TextMesh& first = NewText("First");
    TextMesh& last = NewText("Last");
    parser.RegisterSlot(0, &first);
    // Slot 0 and the last slot are the two ends of the range, where a loop that stops short would
    // show.
    parser.RegisterSlot(xmlParser::SlotTotal - 1, &last);
    parser.Object().SetActive(true);
    EXPECT_EQ(first.font, FontFace::Thai);
    EXPECT_EQ(last.font, FontFace::Thai);

    SetLanguage("Ruski");
    // Storing a language does not touch bound texts by itself; this call applies it to them
    // without another activation.
    parser.PromeniJezik();
    EXPECT_EQ(first.font, FontFace::Cjk);
    EXPECT_EQ(last.font, FontFace::Cjk);
}

TEST_F(XmlParserTest, RequestsFollowTheStoredLanguageWithoutRefresh) {
    xmlParser& parser = NewParser<xmlParser>("Parser");
    // Nothing is stored yet, so English answers, and the parser replies although its object is
    // inactive.
    EXPECT_EQ(parser.VratiMiTekst(SettingsEntry), "Settings");
    SetLanguage("Nemacki");
    EXPECT_EQ(parser.VratiMiTekst(SettingsEntry), "Einstellungen");
    // An id past the table's end is an empty text of neutral size, not a crash.
    EXPECT_EQ(parser.VratiMiTekst(500), "");
    EXPECT_EQ(parser.VratiMiTekst(-1), "");
    EXPECT_FLOAT_EQ(parser.VratiMiVelicinu(500), 1.0f);
}

TEST_F(XmlParserTest, KeyZStepsThroughAllLanguagesAndBackToEnglishWithDeveloperKeysOnly) {
    TextMesh& text = NewText("SettingsTitle");
    xmlParser& parser = NewParser<xmlParser>("Parser");
    parser.RegisterSlot(SettingsSlot, &text);
    parser.Object().SetActive(true);

    ReleaseKey("z");
    // The default is passed because nothing may have been stored at this point.
    EXPECT_EQ(engine->Prefs().GetString("jezik", "Engleski"), "Engleski") << "a user's Z is only a letter";
    engine->GetInput().SetDeveloperKeys(true);
    ReleaseKey("z");
    EXPECT_EQ(engine->Prefs().GetString("jezik"), "Francuski");
    EXPECT_EQ(text.text, "Réglages");
    // The first step went to French; these 25 presses make 26, and the cycle closes on English.
    for (int press = 2; press <= 26; ++press) ReleaseKey("z");
    EXPECT_EQ(engine->Prefs().GetString("jezik"), "Engleski");
    EXPECT_EQ(text.text, "Settings");

    // Ctrl+Z is the desktop's undo and leaves the language alone.
    engine->GetInput().QueueKey("left ctrl", true);
    // Ctrl was queued without a frame of its own, so it goes down in the same frame as Z and is
    // still held when Z comes up.
    ReleaseKey("z");
    engine->GetInput().QueueKey("left ctrl", false);
    EXPECT_EQ(engine->Prefs().GetString("jezik"), "Engleski");
}

// Tells whether the bridge heard that the language was applied.
class BridgeRecorder : public Component {
public:
    int applied = 0;
    // Counts the one message it knows and reports it as handled; the argument is ignored.
    bool OnMessage(std::string_view method, std::string_view) override {
        if (method != "AktivanJezikIgre") return false;
        ++applied;
        return true;
    }
};

TEST_F(XmlParserTest, ApplyingTellsTheBridge) {
    // Has to exist before the parser is activated, since that is when the message goes out.
    BridgeRecorder& bridge = engine->Scenes().CreateObject("Communication").AddComponent<BridgeRecorder>();
    xmlParser& parser = NewParser<xmlParser>("Parser");
    parser.Object().SetActive(true);
    EXPECT_EQ(bridge.applied, 1);
}

TEST_F(XmlParserTest, VariantsFillTheirOneText) {
    SetLanguage("Nemacki");
    TextMesh& subtitle = NewText("Subtitle");
    TextMesh& loading = NewText("Loading");
    TextMesh& visit = NewText("Visit");
    auto& first = NewParser<xmlParserFirstScene>("First");
    auto& load = NewParser<xmlParserLoadingScene>("LoadingParser");
    auto& site = NewParser<xmlParserVisit>("VisitParser");
    first.Tekstovi = &subtitle;
    load.Tekstovi = &loading;
    site.Tekstovi = &visit;
    for (Component* c : std::vector<Component*>{&first, &load, &site}) c->Object().SetActive(true);

    EXPECT_EQ(subtitle.text, "Malbuch");
    EXPECT_EQ(loading.text, "Wird geladen…");
    // The loading text uses entry 1 of the main table folder, while the visit text below uses
    // entry 0 of a folder of its own.
    EXPECT_FLOAT_EQ(loading.Object().LocalScale().x, TableSize(engine->Assets(), "Nemacki", 1));
    EXPECT_EQ(visit.text, "Besuche unsere Website");
    EXPECT_FLOAT_EQ(visit.Object().LocalScale().x,
                    TableSize(engine->Assets(), "Nemacki", 0, "LokalizacijaVisit"));

    // An unset text object is left alone in every pass.
    SetLanguage("Tajlandski");
    // Its Tekstovi is never set. Activation runs the Thai pass and PromeniJezik the Arabic one;
    // getting through both without a crash is the whole check.
    auto& unset = NewParser<xmlParserVisit>("UnsetVisit");
    unset.Object().SetActive(true);
    SetLanguage("Arapski");
    unset.PromeniJezik();
}

}  // namespace
}  // namespace tinta::testing
