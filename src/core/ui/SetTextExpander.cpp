/*
 * Compares the wanted width with the applied one each frame and moves the pieces just when they
 * differ; a piece left null is skipped.
 */
#include "core/ui/SetTextExpander.h"

#include "platform/scene/GameObject.h"

namespace tinta {

void SetTextExpander::Update() {
    if (widthOfDialog == currentwidthOfDialog) return;
    const float w = currentwidthOfDialog = widthOfDialog;
    if (bodyLeft) bodyLeft->SetLocalPosition({w, 0, 0});
    if (bodyRight) bodyRight->SetLocalPosition({-w, 0, 0});
    if (bodyCenter) bodyCenter->SetLocalScale({w * CenterScalePerWidth, 1, 1});
}

}  // namespace tinta
