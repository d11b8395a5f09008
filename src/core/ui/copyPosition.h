// Lets its object's box collider take touches only while no dialog is shown and the object has not
// scrolled up under the header (world y above 4).
#pragma once

#include "platform/scene/Component.h"

namespace tinta {

class copyPosition : public Component {
public:
    static constexpr float HighestY = 4.0f;  // world y above which the object stops taking touches

    void Update() override;
};

}  // namespace tinta
