// Fills a label with a text entry of the current language at its size factor: for the texts of
// pieces that have no slot among the main scene's fixed text slots. A language switch reloads the
// scene, so filling once when built is enough.
#pragma once

#include "core/text/TextIds.h"

namespace tinta {

class TextMesh;
class xmlParser;

void ShowEntry(TextMesh& label, const xmlParser* xml, TextId id);

}  // namespace tinta
