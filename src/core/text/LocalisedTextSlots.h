// What the text-table components share: text objects bound to table entries, refilled with the
// current language's texts, size factors and font, with Arabic shaped for a renderer that joins
// nothing itself, and the developer key Z that steps through the languages.
#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/text/FontLibrary.h"

namespace tinta {

class TextMesh;
struct CurrentTable;

class LocalisedTextSlots : public Component {
public:
    // The engine's text material is the glyph set of a face, so a font here is font and material at once.
    FontFace ObicanFont = FontFace::Latin;  // face of every slot outside Thai
    FontFace taiFont = FontFace::Thai;      // face of every slot while the language is Thai
    int brojPom = 0;                        // position in the language list of the developer key

    // Applies the current language to every bound slot: font first, then texts and sizes, then the
    // Arabic pass.
    void PromeniJezik();
    void PromeniFontZaTai();
    void VartiObicanFont();
    // Shapes the text each slot holds now; run only on texts just set from the Arabic table.
    void SrediArapskiObicni();

    void OnEnable() override;
    void Update() override;

protected:
    virtual std::string_view TableFolder() const = 0;
    virtual int SlotCount() const = 0;
    // nullptr for an empty slot, which every pass skips.
    virtual TextMesh* Slot(int slot) const = 0;
    virtual int EntryOfSlot(int slot) const = 0;
    virtual void AfterApplying() {}

private:
    void SetFontOfSlots(FontFace face);
    void FillSlots(const CurrentTable& current);
};

}  // namespace tinta
