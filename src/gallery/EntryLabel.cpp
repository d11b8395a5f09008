/*
 * Both functions do nothing when a piece they need is absent: the table, the button or its label.
 */
#include "gallery/EntryLabel.h"

#include "core/text/xmlParser.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {

// The entry's factor replaces the label's local scale on all three axes, so a scale set earlier is
// lost.
void ShowEntry(TextMesh& label, xmlParser* xml, TextId id) {
    if (!xml) return;
    xml->BindEntry(&label, ToIndex(id));
    label.text = xml->VratiMiTekst(ToIndex(id));
    const float factor = xml->VratiMiVelicinu(ToIndex(id));
    label.Object().SetLocalScale({factor, factor, factor});
}

void ShowEntryOnButton(GameObject& root, const char* name, xmlParser* xml, TextId id) {
    if (GameObject* button = root.FindDescendant(name))
        if (TextMesh* label = button->GetComponentInChildren<TextMesh>()) ShowEntry(*label, xml, id);
}

}  // namespace tinta
