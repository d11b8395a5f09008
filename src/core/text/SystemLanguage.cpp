/*
 * Cuts a locale string down to its language code, looks that up among the app's language names and
 * stores the name in the preferences. StoreSystemLanguageIfUnset drives the path through
 * SystemLanguageName, which reads the host's locale, to LanguageNameForLocale. A null host, a
 * short code and an unknown code all end in DefaultLanguage, so what gets stored is a name of the
 * list.
 */
#include "core/text/SystemLanguage.h"

#include <array>
#include <string>
#include <utility>

#include "core/text/LanguageList.h"
#include "platform/HostPlatform.h"
#include "platform/Log.h"
#include "platform/io/Preferences.h"

namespace tinta {

namespace {

// ISO 639-1 codes, with "nb" (Bokmål) for Norwegian.
constexpr std::array<std::pair<std::string_view, std::string_view>, LanguageCount> CodeNames = {{
    {"en", "Engleski"},     {"fr", "Francuski"},   {"es", "Spanski"},     {"ru", "Ruski"},
    {"pt", "Portugalski"},  {"de", "Nemacki"},     {"ar", "Arapski"},     {"nl", "Holandski"},
    {"tr", "Turski"},       {"da", "Danski"},      {"sv", "Svedski"},     {"cs", "Ceski"},
    {"hu", "Madjarski"},    {"it", "Italijanski"}, {"vi", "Vijetnamski"}, {"ms", "Malezijski"},
    {"id", "Indonezanski"}, {"th", "Tajlandski"},  {"pl", "Poljski"},     {"sr", "Srpski"},
    {"hr", "Hrvatski"},     {"zh", "Kineski"},     {"nb", "Norveski"},    {"ja", "Japanski"},
    {"ko", "Koreanski"},    {"ro", "Rumunski"},
}};

// The language part of a locale: what stands before its territory, codeset or modifier.
std::string_view LanguageCode(std::string_view locale) {
    // Without a separator find_first_of gives npos and substr keeps the whole string: "fr" stays
    // "fr", while "pt-BR" gives "pt".
    return locale.substr(0, locale.find_first_of("_-.@:"));
}

}  // namespace

std::string_view LanguageNameForLocale(std::string_view locale) {
    const std::string_view code = LanguageCode(locale);
    if (code.size() < 2) return DefaultLanguage;
    // Just the first two letters count, so "deu" finds "de" too. The comparison is case-sensitive:
    // "DE" matches nothing and gets the default.
    for (const auto& [known, name] : CodeNames)
        if (known == code.substr(0, 2)) return name;
    return DefaultLanguage;
}

std::string_view SystemLanguageName(const HostPlatform* host) {
    if (!host) {
        LogLine("Default localization ---> host null");
        return DefaultLanguage;
    }
    const std::string locale = host->SystemLocale();
    LogLine("Default localization ---> lang: " + locale);
    // The name views a constant of the language tables, not the local locale string, so it stays
    // valid after the return.
    const std::string_view name = LanguageNameForLocale(locale);
    LogLine("Default localization fullLangName : " + std::string(name));
    return name;
}

bool StoreSystemLanguageIfUnset(Preferences& preferences, const HostPlatform* host) {
    const std::string key(LanguageKey);
    // This test comes before SystemLanguageName, so with a valid choice stored the host is not
    // asked and no diagnostic lines are written.
    if (preferences.HasKey(key) && LanguageIndex(preferences.GetString(key)) >= 0) return false;
    preferences.SetString(key, std::string(SystemLanguageName(host)));
    return true;
}

}  // namespace tinta
