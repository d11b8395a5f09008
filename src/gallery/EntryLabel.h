// Binds a label to a text entry of the main scene's tables and fills it at once with the current
// language's text at its size factor: for pieces that have no place among the fixed text slots.
#pragma once

#include "core/text/TextIds.h"

namespace tinta {

class GameObject;
class TextMesh;
class xmlParser;

void ShowEntry(TextMesh& label, xmlParser* xml, TextId id);
// The same for the label of the button `name` below `root` (a pill, an answer of a prompt).
void ShowEntryOnButton(GameObject& root, const char* name, xmlParser* xml, TextId id);

}  // namespace tinta
