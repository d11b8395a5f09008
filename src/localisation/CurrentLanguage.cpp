/*
 * Turns the stored language name into the list's own entry, as the local string dies on return; an
 * unlisted name gives DefaultLanguage.
 */
#include "localisation/CurrentLanguage.h"

#include <string>

#include "localisation/LanguageList.h"
#include "platform/Preferences.h"

namespace tinta {

std::string_view CurrentLanguage(const Preferences& preferences) {
    const std::string stored = preferences.GetString(std::string(LanguageKey), std::string(DefaultLanguage));
    const int index = LanguageIndex(stored);
    return index < 0 ? DefaultLanguage : ImenaLok[index];
}

}  // namespace tinta
