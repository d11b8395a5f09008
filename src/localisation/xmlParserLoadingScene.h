// Puts the loading scene's caption in the current language.
#pragma once

#include "localisation/LocalisedTextSlots.h"

namespace tinta {

class xmlParserLoadingScene : public LocalisedTextSlots {
public:
    static constexpr int Entry = 1;

    TextMesh* Tekstovi = nullptr;  // the caption; left alone while unset

protected:
    std::string_view TableFolder() const override { return "Lokalizacija"; }
    int SlotCount() const override { return 1; }
    TextMesh* Slot(int) const override { return Tekstovi; }
    int EntryOfSlot(int) const override { return Entry; }
};

}  // namespace tinta
