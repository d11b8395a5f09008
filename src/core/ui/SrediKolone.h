// Spreads columns over the screen's width: each is centred in its own equal slice, with a small
// margin at both sides.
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
};

}  // namespace tinta
