// The tutorial caption's slide-in: each showing drops it from one unit above its resting place.
#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace tinta {

class TutorialText : public Component {
public:
    static constexpr Vec3 RestPosition{100, 3.1f, -5};  // local, where a shown caption settles
    static constexpr Vec3 RaisedPosition{100, 4.1f, -5};

    bool animate = false;      // sliding down into place
    bool animateGore = false;  // sliding up to the raised place; only a scene sets it

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace tinta
