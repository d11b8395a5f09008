// The main scene's text-table component: fills the 229 text slots of the main scene and answers
// single requests for an entry's text and size factor in the current language.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/text/LocalisedTextSlots.h"

namespace tinta {

class GameObject;

class xmlParser : public LocalisedTextSlots {
public:
    static constexpr int SlotTotal = 229;
    static constexpr std::string_view Folder = "Lokalizacija";

    // The entry each slot shows; several slots share an entry and are still filled one by one.
    static const std::array<int, SlotTotal> brojkeZaTekstove;

    // The text objects by slot; builders fill them, an unset slot stays empty and is skipped.
    std::array<TextMesh*, SlotTotal> Tekstovi{};

    // Binds a text object to a slot; a slot outside 0 … 228 is ignored with a log line.
    void RegisterSlot(int slot, TextMesh* text);
    // Binds a text object straight to a table entry, for pieces beside the fixed slots; every pass
    // over the slots (a language switch, the Thai face, Arabic shaping) takes it too.
    void BindEntry(TextMesh* text, int entry);
    // The text objects bound that way, in binding order.
    std::vector<const TextMesh*> BoundTexts() const;
    // Empties the slots whose text objects lie inside root (a screen about to be destroyed), so no
    // later language switch writes into a destroyed text.
    void ForgetSlotsWithin(const GameObject& root);

    // The text of entry id in the current language, shaped when the language is Arabic; "" when the
    // table has no such entry. Read anew on every call: nothing is cached.
    std::string VratiMiTekst(int id) const;
    // The size factor of entry id in the current language (1 when the entry has none); callers use it
    // as the uniform local scale of their text object.
    float VratiMiVelicinu(int id) const;

protected:
    std::string_view TableFolder() const override { return Folder; }
    int SlotCount() const override { return SlotTotal + static_cast<int>(boundEntries.size()); }
    TextMesh* Slot(int slot) const override {
        return slot < SlotTotal ? Tekstovi[slot] : boundEntries[slot - SlotTotal].text;
    }
    int EntryOfSlot(int slot) const override {
        return slot < SlotTotal ? brojkeZaTekstove[slot] : boundEntries[slot - SlotTotal].entry;
    }
    // Tells the host bridge object that the language was applied.
    void AfterApplying() override;

private:
    struct BoundEntry {
        TextMesh* text = nullptr;  // nullptr once its screen was destroyed
        int entry = 0;             // table entry id
    };
    std::vector<BoundEntry> boundEntries;
};

}  // namespace tinta
