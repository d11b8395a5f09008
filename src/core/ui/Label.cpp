/*
 * Creates a text object from its description and, when asked, hands it to the slot table.
 */
#include "core/ui/Label.h"

#include "core/text/xmlParser.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {

TextMesh& MakeLabel(Engine& engine, GameObject* parent, const LabelDesc& desc) {
    GameObject& object = engine.Scenes().CreateObject(desc.name, parent);
    object.SetWorldPosition(desc.position);
    auto& text = object.AddComponent<TextMesh>();
    text.characterSize = desc.size;
    text.color = desc.color;
    text.sortingLayer = desc.layer;
    text.sortingOrder = desc.order;
    text.wrapWidth = desc.wrapWidth;
    text.box = desc.box;
    // The table keeps this raw pointer, so ForgetSlotsWithin has to run before a screen holding
    // the label is destroyed.
    if (desc.xml && desc.slot >= 0) desc.xml->RegisterSlot(desc.slot, &text);
    return text;
}

}  // namespace tinta
