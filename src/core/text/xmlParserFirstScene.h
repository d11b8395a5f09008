// Puts the first scene's subtitle in the current language.
#pragma once

#include "core/text/LocalisedText.h"

namespace tinta {

class xmlParserFirstScene : public LocalisedText {
public:
    static constexpr int Entry = 2;
    xmlParserFirstScene() : LocalisedText(Entry, "Lokalizacija") {}
};

}  // namespace tinta
