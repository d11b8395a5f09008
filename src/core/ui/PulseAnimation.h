// Every 5 to 9 seconds (whole seconds, drawn anew each time) plays its object's first animation clip
// once, while the object is active.
#pragma once

#include <random>

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace tinta {

class PulseAnimation : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Pulsiraj();

    std::minstd_rand random{std::random_device{}()};  // draws the waits
};

}  // namespace tinta
