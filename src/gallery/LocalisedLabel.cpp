/*
 * Fills the label from the xmlParser object's table whenever it is enabled; without that table or
 * a TextMesh, the text and scale stay as they were.
 */
#include "gallery/LocalisedLabel.h"

#include "localisation/xmlParser.h"
#include "platform/GameObject.h"
#include "platform/TextMesh.h"

namespace tinta {

void LocalisedLabel::OnEnable() {
    GameObject* table = Find("xmlParser");
    const auto* xml = table ? table->GetComponent<xmlParser>() : nullptr;
    auto* text = Object().GetComponent<TextMesh>();
    if (!xml || !text) return;
    text->text = xml->VratiMiTekst(id);
    const float size = xml->VratiMiVelicinu(id);
    Object().SetLocalScale({size, size, size});
}

}  // namespace tinta
