// One text object in the current language: the single-text members of the text-table family.
#pragma once

#include <string_view>

#include "core/text/LocalisedTextSlots.h"

namespace tinta {

class LocalisedText : public LocalisedTextSlots {
public:
    TextMesh* Tekstovi = nullptr;  // the caption; left alone while unset

protected:
    LocalisedText(int entry, std::string_view tableFolder) : entry(entry), tableFolder(tableFolder) {}
    std::string_view TableFolder() const override { return tableFolder; }
    int SlotCount() const override { return 1; }
    TextMesh* Slot(int) const override { return Tekstovi; }
    int EntryOfSlot(int) const override { return entry; }

private:
    int entry;
    std::string_view tableFolder;
};

}  // namespace tinta
