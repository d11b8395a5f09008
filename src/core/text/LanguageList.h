// The app's 26 languages in their fixed order: the position of a name is the language index used by
// the flags and icons, the name is the stored "jezik" value and the file name of its tables.
#pragma once

#include <array>
#include <string_view>

namespace tinta {

inline constexpr int LanguageCount = 26;

inline constexpr std::array<std::string_view, LanguageCount> ImenaLok = {
    "Engleski",   "Francuski", "Spanski",   "Ruski",       "Portugalski", "Nemacki",    "Arapski",
    "Holandski",  "Turski",    "Danski",    "Italijanski", "Vijetnamski", "Malezijski", "Indonezanski",
    "Tajlandski", "Poljski",   "Srpski",    "Hrvatski",    "Kineski",     "Norveski",   "Svedski",
    "Japanski",   "Ceski",     "Koreanski", "Madjarski",   "Rumunski"};

// The label the settings dialog shows for each language, by the same index. Russian starts with a
// Latin capital P on purpose.
inline constexpr std::array<std::string_view, LanguageCount> LanguageDisplayNames = {
    "ENGLISH",    "FRANÇAIS", "ESPAÑOL", "PУССКИЙ",   "PORTUGUÊS", "DEUTSCH",   "العربية",
    "NEDERLANDS", "TÜRK",     "DANSKE",  "ITALIANO",  "VIỆT",      "MELAYU",    "INDONESIA",
    "ภาษาไทย",    "POLISH",   "SRPSKI",  "HRVATSKI",  "漢語",      "NORWEGIAN", "SWEDISH",
    "日本語",     "CZECH",    "한국어",  "HUNGARIAN", "ROMANIAN"};

inline constexpr std::string_view DefaultLanguage = "Engleski";
inline constexpr std::string_view ThaiLanguage = "Tajlandski";
inline constexpr std::string_view ArabicLanguage = "Arapski";
// The preferences key of the current language.
inline constexpr std::string_view LanguageKey = "jezik";

// Whether a language (a stored "jezik" value) is read from right to left, so that what runs in reading
// order (pages, previous and next) runs mirrored.
inline constexpr bool ReadsRightToLeft(std::string_view language) {
    return language == ArabicLanguage;
}

// The index of a language name, or -1 when the name is not one of the list.
int LanguageIndex(std::string_view name);

}  // namespace tinta
