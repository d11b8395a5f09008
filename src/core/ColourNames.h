// Colour names in the current language: a colour is called by the nearest (CIEDE2000) of the
// reference colours that the colour-name tables (ColourNames/) name.
#pragma once

#include <string>
#include <string_view>

#include "platform/Math.h"

namespace tinta {

class Preferences;
class Resources;

inline constexpr std::string_view ColourNamesFolder = "ColourNames";

// The entry id of the reference colour nearest to colour.
int NearestColourName(Color32 colour);

// The name of colour in the stored language (English when its table cannot be read), shaped when
// the language is Arabic; "" when no table can be read.
std::string ColourName(const Preferences& preferences, const Resources& resources, Color32 colour);

}  // namespace tinta
