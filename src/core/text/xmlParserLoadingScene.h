// Puts the loading scene's caption in the current language.
#pragma once

#include "core/text/LocalisedText.h"

namespace tinta {

class xmlParserLoadingScene : public LocalisedText {
public:
    static constexpr int Entry = 1;
    xmlParserLoadingScene() : LocalisedText(Entry, "Lokalizacija") {}
};

}  // namespace tinta
