// Colours in the preferences store: the Base64 text of 17 bytes, a type byte 0 (an array of floats)
// followed by red, green, blue and alpha as little-endian IEEE-754 32-bit floats.
#pragma once

#include <string>

#include "platform/Math.h"

namespace tinta {

class Preferences;

std::string EncodeColorValue(Color color);
// (0, 0, 0, 0) for anything that is not a colour value, with a diagnostic line naming the key.
Color DecodeColorValue(const std::string& value, const std::string& key);

void SetColor(Preferences& prefs, const std::string& key, Color color);
// (0, 0, 0, 0) when the key is missing or its value is damaged.
Color GetColor(const Preferences& prefs, const std::string& key);

}  // namespace tinta
