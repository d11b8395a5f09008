/*
 * Checks how a locale string becomes one of the app's language names and when that name is written
 * to the preferences. No app is started: a recording host supplies the locale and the preferences
 * live in memory.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/text/SystemLanguage.h"
#include "platform/headless/RecordingHostPlatform.h"
#include "platform/io/Preferences.h"

namespace tinta {
namespace {

TEST(SystemLanguage, LocaleGivesLanguageName) {
    // The part before the separator decides, and both "_" and "-" separate. It must match whole
    // and in lower case: "fil_PH" isn't taken for "fi", and "DE_de" falls back to English like an
    // unknown or empty locale.
    const struct {
        const char* locale;
        const char* name;
    } cases[] = {
        {"de_DE.UTF-8", "Nemacki"},  {"de", "Nemacki"},      {"pt-BR", "Portugalski"},
        {"nb_NO.UTF-8", "Norveski"}, {"zh_TW", "Kineski"},   {"sr_RS@latin", "Srpski"},
        {"th_TH", "Tajlandski"},     {"ar", "Arapski"},      {"el_GR.UTF-8", "Engleski"},
        {"d", "Engleski"},           {"", "Engleski"},       {"C", "Engleski"},
        {"DE_de", "Engleski"},       {"fil_PH", "Engleski"},  // "fi" is no language of the list
        {"ko_KR", "Koreanski"},      {"ro", "Rumunski"},
    };
    for (const auto& c : cases) EXPECT_EQ(LanguageNameForLocale(c.locale), c.name) << c.locale;
}

TEST(SystemLanguage, AsksTheHostAndFallsBackToEnglishWithoutOne) {
    RecordingHostPlatform host;
    host.locale = "hu_HU.UTF-8";
    EXPECT_EQ(SystemLanguageName(&host), "Madjarski");
    EXPECT_EQ(SystemLanguageName(nullptr), "Engleski");
}

TEST(SystemLanguage, FirstStartStoresItLaterStartsKeepTheChoice) {
    const auto prefs = MakeMemoryPreferences();
    RecordingHostPlatform host;
    host.locale = "de_AT.UTF-8";
    EXPECT_TRUE(StoreSystemLanguageIfUnset(*prefs, &host));
    EXPECT_EQ(prefs->GetString("jezik"), "Nemacki");

    host.locale = "fr_FR.UTF-8";
    prefs->SetString("jezik", "Spanski");
    EXPECT_FALSE(StoreSystemLanguageIfUnset(*prefs, &host));
    EXPECT_EQ(prefs->GetString("jezik"), "Spanski");

    // The trailing line break makes this no known language name, so it counts as unset and the
    // host's French replaces it.
    prefs->SetString("jezik", "Spanski\n");  // damaged
    EXPECT_TRUE(StoreSystemLanguageIfUnset(*prefs, &host));
    EXPECT_EQ(prefs->GetString("jezik"), "Francuski");
}

}  // namespace
}  // namespace tinta
