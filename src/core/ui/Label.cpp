#include "core/ui/Label.h"

#include "core/text/xmlParser.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {

TextMesh& MakeLabel(Engine& engine, GameObject* parent, const LabelDesc& desc) {
    GameObject& object = MakeTextSlot(engine, parent,
                                      {.name = desc.name,
                                       .position = desc.position,
                                       .size = desc.size,
                                       .color = desc.color,
                                       .layer = desc.layer});
    auto& text = *object.GetComponent<TextMesh>();
    text.wrapWidth = desc.wrapWidth;
    text.sortingOrder = desc.order;
    if (desc.xml && desc.slot >= 0) desc.xml->RegisterSlot(desc.slot, &text);
    return text;
}

}  // namespace tinta
