// The caption of the website button, from the second set of tables ("LokalizacijaVisit").
#pragma once

#include "localisation/LocalisedTextSlots.h"

namespace tinta {

class xmlParserVisit : public LocalisedTextSlots {
public:
    TextMesh* Tekstovi = nullptr;  // the caption; left alone while unset

protected:
    std::string_view TableFolder() const override { return "LokalizacijaVisit"; }
    int SlotCount() const override { return 1; }
    TextMesh* Slot(int) const override { return Tekstovi; }
    int EntryOfSlot(int) const override { return 0; }
};

}  // namespace tinta
