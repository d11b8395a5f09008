// Pins its object to the screen's right edge once, keeping y and z.
#pragma once

#include "platform/scene/Component.h"

namespace tinta {

class Camera;

class zalepiDesno : public Component {
public:
    Camera* GlavnaKameran = nullptr;  // maps screen to world
    float xPoz = 0;                   // world x of the right edge, once run

    void Start() override;
};

}  // namespace tinta
