/*
 * Keeps the object's box collider enabled only while no dialog is active and the object is no
 * higher than HighestY, switching it only on a change.
 */
#include "settings/copyPosition.h"

#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "shell/DialogsControl.h"

namespace tinta {

void copyPosition::Update() {
    auto* collider = Object().GetComponent<BoxCollider>();
    if (!collider) return;
    const bool takesTouches = !DialogsControl::dialogActive && Object().WorldPosition().y <= HighestY;
    if (collider->Enabled() != takesTouches) collider->SetEnabled(takesTouches);
}

}  // namespace tinta
