// The loading scene's only behaviour: after a moment, load the main scene in the background while
// the loading picture stays on screen.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace tinta {

class LoaderScena : public Component {
public:
    static constexpr double DelaySeconds = 0.2;

    void OnEnable() override;

private:
    Routine Loaduj_Scenu_Free();
};

}  // namespace tinta
