// The language the app shows now, read from the preferences on every call so a change is seen at once.
#pragma once

#include <string_view>

namespace tinta {

class Preferences;

// The name stored under "jezik" when it is one of the language list, else English: a damaged value
// never reaches a resource path.
std::string_view CurrentLanguage(const Preferences& preferences);

}  // namespace tinta
