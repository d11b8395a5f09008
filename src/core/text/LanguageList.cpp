/*
 * Finds a language name's index by linear scan, matching case exactly.
 */
#include "core/text/LanguageList.h"

namespace tinta {

int LanguageIndex(std::string_view name) {
    for (int i = 0; i < LanguageCount; ++i)
        if (ImenaLok[i] == name) return i;
    return -1;
}

}  // namespace tinta
