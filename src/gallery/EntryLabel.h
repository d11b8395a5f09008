// Binds a label to a text entry of the main scene's tables and fills it at once with the current
// language's text at its size factor: for pieces that have no place among the fixed text slots.
#pragma once

#include "core/text/TextIds.h"

namespace tinta {

class TextMesh;
class xmlParser;

void ShowEntry(TextMesh& label, xmlParser* xml, TextId id);

}  // namespace tinta
