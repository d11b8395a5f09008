// Turns the system's language into one of the app's language names, for the first start.
#pragma once

#include <string_view>

namespace tinta {

class HostPlatform;
class Preferences;

// The language name of a locale string as hosts report it ("de_DE.UTF-8", "pt-BR", "fr"): its first
// two letters looked up exactly; anything shorter, empty or unknown gives "Engleski".
std::string_view LanguageNameForLocale(std::string_view locale);

// The language name of the host's system locale; "Engleski" when there is no host. Writes the
// diagnostic lines of the first start.
std::string_view SystemLanguageName(const HostPlatform* host);

// At start-up: stores the system's language under "jezik" when no language is stored yet, or when
// the stored value is damaged (no name of the list); a language the user chose is kept. True when it
// stored one.
bool StoreSystemLanguageIfUnset(Preferences& preferences, const HostPlatform* host);

}  // namespace tinta
