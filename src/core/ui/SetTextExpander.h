// A stretchable three-piece background: the side pieces move out and the centre widens whenever the
// wanted width changes (set by a builder or an animation).
#pragma once

#include "platform/scene/Component.h"

namespace tinta {

class GameObject;

class SetTextExpander : public Component {
public:
    GameObject* bodyLeft = nullptr;
    GameObject* bodyRight = nullptr;
    GameObject* bodyCenter = nullptr;
    float widthOfDialog = 1;         // wanted width: the side pieces' distance from the centre
    float currentwidthOfDialog = 0;  // the width last applied; 0 makes the first frame apply

    // The centre piece's x scale per unit of width, so it meets the side pieces.
    static constexpr float CenterScalePerWidth = 136.50014f;

    void Update() override;
};

}  // namespace tinta
