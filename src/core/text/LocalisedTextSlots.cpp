#include "core/text/LocalisedTextSlots.h"

#include "platform/input/Input.h"

#include <string>

#include "core/text/LanguageList.h"
#include "core/text/TextTable.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/text/ArabicShaper.h"
#include "platform/text/TextMesh.h"

namespace tinta {

void LocalisedTextSlots::PromeniJezik() {
    Engine& engine = GetEngine();
    const CurrentTable current = LoadCurrentTable(engine.Prefs(), engine.Assets(), TableFolder());
    LogLine("*************************** Jezik je *************************** " +
            std::string(current.language));

    // The face goes first so that no frame shows Thai letters in the Latin face.
    if (current.language == ThaiLanguage)
        PromeniFontZaTai();
    else
        VartiObicanFont();
    FillSlots(current);
    if (current.language == ArabicLanguage) SrediArapskiObicni();
    engine.MarkChanged();
    AfterApplying();
}

void LocalisedTextSlots::PromeniFontZaTai() {
    SetFontOfSlots(taiFont);
}

void LocalisedTextSlots::VartiObicanFont() {
    SetFontOfSlots(ObicanFont);
}

void LocalisedTextSlots::SrediArapskiObicni() {
    for (int i = 0; i < SlotCount(); ++i)
        if (TextMesh* text = Slot(i)) text->text = ShapeArabic(text->text);
}

void LocalisedTextSlots::OnEnable() {
    PromeniJezik();
}

void LocalisedTextSlots::Update() {
    const Input& input = GetInput();
    if (!input.DeveloperKeys() || !input.GetKeyUp("z")) return;
    // Ctrl+Z is undo on a desktop keyboard; it must not switch the language as well.
    if (input.GetKey("left ctrl") || input.GetKey("right ctrl")) return;
    // Any value outside the list, not only the last position, starts again at English.
    brojPom = brojPom >= 0 && brojPom < LanguageCount - 1 ? brojPom + 1 : 0;
    GetEngine().Prefs().SetString(std::string(LanguageKey), std::string(ImenaLok[brojPom]));
    PromeniJezik();
}

void LocalisedTextSlots::SetFontOfSlots(FontFace face) {
    for (int i = 0; i < SlotCount(); ++i)
        if (TextMesh* text = Slot(i)) text->font = face;
}

void LocalisedTextSlots::FillSlots(const CurrentTable& current) {
    for (int i = 0; i < SlotCount(); ++i) {
        TextMesh* text = Slot(i);
        if (!text) continue;
        const int entry = EntryOfSlot(i);
        text->text = current.table.Text(entry);
        const float size = current.table.Size(entry);
        text->Object().SetLocalScale({size, size, size});
    }
}

}  // namespace tinta
