/*
 * Polls the global dialog flag and the object's world height each frame; at exactly y 4 it still
 * takes touches.
 */
#include "core/ui/copyPosition.h"

#include "core/DialogsControl.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"

namespace tinta {

void copyPosition::Update() {
    auto* collider = Object().GetComponent<BoxCollider>();
    if (!collider) return;
    const bool takesTouches = !DialogsControl::dialogActive && Object().WorldPosition().y <= HighestY;
    // Written only when the answer changes.
    if (collider->Enabled() != takesTouches) collider->SetEnabled(takesTouches);
}

}  // namespace tinta
