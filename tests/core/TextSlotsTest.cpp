/*
 * Checks that the text objects of the running app get their text from a known source and that a
 * language change reaches them. The first case maps the filled slots of the text tables to their
 * objects, then walks every scene root and reports each text that has neither a slot nor a listed
 * reason to lack one. The second picks German through the real screens and compares named objects
 * with the table entries they should show. Objects are identified by their path of names from the
 * root.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/text/FilterLocalization.h"
#include "core/text/TextIds.h"
#include "core/text/xmlParser.h"
#include "platform/text/TextMesh.h"
#include "settings/SettingsAppFixture.h"

namespace tinta::testing {
namespace {

// Text objects that their own component writes (from single table requests, the language list or
// fixed captions), so they hold no slot.
const std::set<std::string> SetByTheirComponent = {
    "PaintScreen/PaletteHolder/PaletteAnchor/testZaAnim/footerText",
    "PaintScreen/PaletteHolder/PaletteAnchor/testZaAnim/footerObject/color_shade_arrow_down/Glyph",
    "PaintScreen/TutorialText/TutorialTextMesh",
    "AboutAppScreen/MusicCreditsText",
    "SettingsDialog/SettingsHolder/LanguageButton/LanguageNameShadow",
    "SettingsDialog/SettingsHolder/LanguageButton/LanguageName",
    "RateDialog2/RateText",
    "PaintScreen/PaletteHolder/PaletteAnchor/testZaAnim/ColourNameText",
    "TutorialScreen/Title",
    "TutorialScreen/HowToFill/Tip",
    "TutorialScreen/HowToZoom/Tip",
    "TutorialScreen/HowToPages/Tip",
    "TutorialScreen/HowToShades/Tip",
    "TutorialScreen/HowToUndo/Tip",
    "TutorialScreen/HowToPlayPreviousButton/Label",
    "TutorialScreen/HowToPlayNextButton/Label",
    "CelebrationDialog/CelebrationTitle",
    "CelebrationDialog/CelebrationMessage",
    "CelebrationDialog/CelebrationFiltersButton/Label",
    "CelebrationDialog/CelebrationKeepColouringButton/Label",
};

// Pills whose face is drawn by looks of their own: their own label stays empty.
const std::set<std::string> EmptyOnPurpose = {
    "SettingsDialog/SettingsHolder/MusicButton/Label",
    "SettingsDialog/SettingsHolder/LanguageButton/Label",
    "SettingsDialog/SettingsHolder/VisionButton/Label",
    "SettingsDialog/SettingsHolder/ColourNamesButton/Label",
    "SettingsDialog/SettingsHolder/PatternsButton/Label",
};

// Walks up the parents and puts each name in front, so the result starts at the scene root. The
// exception sets above hold paths in this form, so renaming or moving an object means changing its
// entry there.
std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* up = object.Parent(); up; up = up->Parent()) path = up->Name() + "/" + path;
    return path;
}

// The size is compared first because the subtraction after it would wrap around for a text shorter
// than the tail.
bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

class TextSlots : public SettingsAppTest {
protected:
    xmlParser& Tables() { return Get<xmlParser>("xmlParser"); }
    // "A/B/C": C below B below A, each found anywhere below the one before.
    std::string TextAt(const std::string& path) {
        // For "LibraryScreen/MyWorksButton/Label" the first slash is at 13 and the next at 27,
        // which gives "MyWorksButton" from 14 on. After the last slash end is npos, and substr
        // cuts the oversized length to what is left. A path without a slash is looked up whole.
        size_t start = path.find('/');
        GameObject* object = &Object(path.substr(0, start));
        while (object && start != std::string::npos) {
            const size_t end = path.find('/', start + 1);
            object = object->FindDescendant(path.substr(start + 1, end - start - 1));
            start = end;
        }
        // A name not found leaves object null and ends the loop. The failure is recorded with the
        // path and an empty text returned, so the caller goes on to its other objects.
        const TextMesh* text = object ? object->GetComponent<TextMesh>() : nullptr;
        EXPECT_NE(text, nullptr) << path;
        return text ? text->text : "";
    }

    void CollectTexts(const GameObject& object, std::vector<const TextMesh*>& into) {
        if (const auto* text = object.GetComponent<TextMesh>()) into.push_back(text);
        for (int i = 0; i < object.ChildCount(); ++i) CollectTexts(*object.GetChild(i), into);
    }
};

// A slot bound twice keeps only its last text object: the first one is never filled and turns up
// here as a text that nothing sets.
TEST_F(TextSlots, EveryTextObjectIsFilledThroughItsOwnSlotOrItsOwnComponent) {
    StartApp();
    ToMainScene();
    std::map<const TextMesh*, int> slotOf;
    for (int slot = 0; slot < xmlParser::SlotTotal; ++slot) {
        const TextMesh* text = Tables().Tekstovi[slot];
        // A slot may be empty; only bound ones are compared.
        if (!text) continue;
        // emplace keeps the first entry when the text is already there, so at still names the
        // earlier slot for the message.
        const auto [at, fresh] = slotOf.emplace(text, slot);
        EXPECT_TRUE(fresh) << PathOf(text->Object()) << " sits in slots " << at->second << " and " << slot;
    }
    // Guards against a run in which hardly any slot was bound.
    EXPECT_GT(slotOf.size(), 60u);

    std::vector<const TextMesh*> texts;
    for (const auto& root : engine->Scenes().Roots()) CollectTexts(*root, texts);
    for (const TextMesh* text : texts) {
        const GameObject& object = text->Object();
        const std::string path = PathOf(object);
        if (slotOf.count(text) || object.GetComponent<FilterLocalization>() ||
            SetByTheirComponent.count(path) || EmptyOnPurpose.count(path))
            continue;
        // Box captions name promoted apps; the flags name each language in itself.
        if (EndsWith(path, "/Caption") && path.find("LibraryScrollContent/") != std::string::npos) continue;
        // A position of 0 ties the match to the start of the path, and the missing number lets it
        // cover every flag button.
        if (path.find("LanguageScreen/FlagButton") == 0 && EndsWith(path, "/FlagName")) continue;
        ADD_FAILURE() << path << " shows \"" << text->text << "\" from no table";
    }
}

TEST_F(TextSlots, PickingGermanOnTheLanguageScreenRefillsTheMainScreens) {
    StartApp();
    ToMainScene();
    const struct {
        const char* object;
        TextId entry;
    } named[] = {
        {"LibraryScreen/Title", TextId::LibraryTab},
        {"LibraryScreen/MyWorksButton/Label", TextId::MyWorksTab},
        {"MyWorksScreen/NoWorksText/Hint", TextId::NoWorksHint},
        {"SettingsDialog/SettingsHolder/SettingsTitle", TextId::Settings},
        {"ChooserTray/ShadesButtonLabel/Text", TextId::ShadesMode},
        {"ShareScreen/ShareTitle", TextId::WellDone},
        {"PhotoFiltersScreen/FiltersTitle", TextId::FiltersTitle},
        {"AboutAppScreen/PrivacyPolicyButton/Label", TextId::PrivacyPolicy},
        {"ContinueProgressDialog/StartOverButton/Label", TextId::StartOver},
    };
    // Taken before the switch and kept in the order of named, so index i means the same object in
    // both loops.
    std::vector<std::string> english;
    for (const auto& n : named) {
        english.push_back(TextAt(n.object));
        // Shows that the object is tied to this entry in English too, so the German comparison
        // below tests the right pair.
        EXPECT_EQ(english.back(), Tables().VratiMiTekst(ToIndex(n.entry))) << n.object;
    }

    Dialogs().EnableDialog(dialogs::Settings);
    // The frames between the taps let each screen come up before the next button is looked for.
    Steps("frames 1\ntap LanguageButton\nframes 1\ntap FlagButton5\nframes 1\ntap BackButton\nframes 1");
    for (size_t i = 0; i < std::size(named); ++i) {
        const std::string german = TextAt(named[i].object);
        // Matching the table isn't enough: if the language had never changed, table and object
        // would still agree in English.
        EXPECT_NE(german, english[i]) << named[i].object;
        EXPECT_EQ(german, Tables().VratiMiTekst(ToIndex(named[i].entry))) << named[i].object;
    }
}

}  // namespace
}  // namespace tinta::testing
