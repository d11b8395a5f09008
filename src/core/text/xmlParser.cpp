/*
 * Keeps the text objects that show entries of the main text table and answers single lookups in
 * it. Texts arrive in two ways: RegisterSlot puts one at a fixed slot, BindEntry appends one with
 * an entry of its own. Both kinds are held as plain pointers, so ForgetSlotsWithin has to run
 * before a subtree holding some of them is destroyed. VratiMiTekst and VratiMiVelicinu use none of
 * this state and load the current table themselves.
 */
#include "core/text/xmlParser.h"

#include "core/text/LanguageList.h"
#include "core/text/TextTable.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/text/ArabicShaper.h"
#include "platform/text/TextMesh.h"

namespace tinta {

// clang-format off
const std::array<int, xmlParser::SlotTotal> xmlParser::brojkeZaTekstove = {
    3, 4, 5, 9, 10, 10, 10, 10, 10, 10,
    10, 10, 10, 10, 10, 10, 10, 10, 10, 10,
    10, 10, 10, 10, 10, 10, 10, 10, 10, 10,
    7, 8, 67, 5, 4, 5, 9, 9, 4, 5,
    9, 53, 63, 12, 13, 14, 15, 16, 17, 18,
    64, 34, 7, 9, 36, 64, 92, 46, 49, 50,
    51, 46, 7, 65, 7, 120, 7, 51, 12, 13,
    15, 16, 17, 18, 34, 63, 92, 64, 36, 9,
    7, 49, 50, 51, 7, 65, 7, 120, 50, 51,
    10, 10, 10, 10, 10, 10, 10, 10, 10, 10,
    10, 10, 10, 10, 10, 10, 10, 10, 10, 10,
    10, 10, 10, 10, 10, 10, 40, 41, 42, 43,
    44, 35, 69, 69, 68, 68, 28, 29, 31, 22,
    24, 23, 32, 27, 27, 27, 27, 19, 19, 35,
    71, 71, 72, 79, 79, 75, 76, 77, 78, 74,
    2, 92, 81, 81, 46, 70, 70, 74, 74, 83,
    83, 84, 85, 86, 87, 88, 89, 90, 90, 90,
    90, 90, 90, 9, 9, 91, 4, 5, 92, 90,
    90, 90, 90, 90, 90, 90, 90, 90, 93, 94,
    95, 96, 97, 99, 52, 105, 111, 112, 53, 114,
    115, 50, 51, 91, 117, 50, 51, 80, 123, 50,
    51, 123, 124, 125, 126, 127, 126, 2, 129, 130,
    131, 132, 133, 134, 135, 136, 137, 138, 139};
// clang-format on

void xmlParser::BindEntry(TextMesh* text, int entry) {
    if (text) boundEntries.push_back({text, entry});
}

// Covers the texts added by BindEntry, not those in fixed slots, and leaves out the ones already
// forgotten.
std::vector<const TextMesh*> xmlParser::BoundTexts() const {
    std::vector<const TextMesh*> texts;
    for (const BoundEntry& bound : boundEntries)
        if (bound.text) texts.push_back(bound.text);
    return texts;
}

void xmlParser::ForgetSlotsWithin(const GameObject& root) {
    const auto forget = [&root](TextMesh*& text) {
        if (!text) return;
        // The walk starts at the text's own object, so a text sitting directly on root is
        // forgotten as well as one deeper down.
        for (const GameObject* o = &text->Object(); o; o = o->Parent())
            if (o == &root) {
                // The pointer is cleared, not erased: fixed slots keep their positions, and the
                // loop over boundEntries is not disturbed.
                text = nullptr;
                return;
            }
    };
    for (TextMesh*& text : Tekstovi) forget(text);
    for (BoundEntry& bound : boundEntries) forget(bound.text);
}

void xmlParser::RegisterSlot(int slot, TextMesh* text) {
    if (slot < 0 || slot >= SlotTotal) {
        LogLine("xmlParser: no text slot " + std::to_string(slot));
        return;
    }
    // A later call for the same slot replaces the earlier text, and nullptr empties the slot.
    Tekstovi[slot] = text;
}

std::string xmlParser::VratiMiTekst(int id) const {
    const CurrentTable current = LoadCurrentTable(GetEngine().Prefs(), GetEngine().Assets(), Folder);
    const std::string& text = current.table.Text(id);
    // The test uses the language the table really came from. If the Arabic table cannot be read,
    // current holds English and the text is returned unshaped.
    return current.language == ArabicLanguage ? ShapeArabic(text) : text;
}

float xmlParser::VratiMiVelicinu(int id) const {
    // Each call loads the table anew, so a language change shows at once but a lookup costs a full
    // read and parse. An unknown id gives 1.
    return LoadCurrentTable(GetEngine().Prefs(), GetEngine().Assets(), Folder).table.Size(id);
}

// PromeniJezik calls this last, so whoever receives the message finds the texts and fonts already
// switched.
void xmlParser::AfterApplying() {
    // The bridge may listen for it; nothing here depends on an answer.
    if (GameObject* communication = Find("Communication")) communication->SendMessage("AktivanJezikIgre");
}

}  // namespace tinta
