/*
 * Looks the stored name up in the language list and returns the list's own entry, since a view of
 * the local string would dangle.
 */
#include "core/text/CurrentLanguage.h"

#include <string>

#include "core/text/LanguageList.h"
#include "platform/io/Preferences.h"

namespace tinta {

std::string_view CurrentLanguage(const Preferences& preferences) {
    const std::string stored = preferences.GetString(std::string(LanguageKey), std::string(DefaultLanguage));
    const int index = LanguageIndex(stored);
    return index < 0 ? DefaultLanguage : ImenaLok[index];
}

}  // namespace tinta
