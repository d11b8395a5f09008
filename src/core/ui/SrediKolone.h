// Spreads columns over the width its camera draws, when first run and on every size change: each is
// centred in its own equal slice, with a small margin at both sides.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace tinta {

class Camera;
class GameObject;

class SrediKolone : public Component {
public:
    std::vector<GameObject*> col;  // the columns to spread, left to right
    Camera* HUDCamera = nullptr;   // maps screen to world

    void Start() override;
    void OnScreenResize() override;

private:
    void Spread();
};

}  // namespace tinta
