// The caption of the website button, from the second set of tables ("LokalizacijaVisit").
#pragma once

#include "core/text/LocalisedText.h"

namespace tinta {

class xmlParserVisit : public LocalisedText {
public:
    xmlParserVisit() : LocalisedText(0, "LokalizacijaVisit") {}
};

}  // namespace tinta
