// Pins its object to the right edge of what its camera draws, when first run and on every size
// change, keeping y and z.
#pragma once

#include "platform/scene/Component.h"

namespace tinta {

class Camera;

class zalepiDesno : public Component {
public:
    Camera* GlavnaKameran = nullptr;  // maps screen to world
    float xPoz = 0;                   // world x of the right edge, last pinned

    void Start() override;
    void OnScreenResize() override;

private:
    void Pin();
};

}  // namespace tinta
