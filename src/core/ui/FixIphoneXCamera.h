// Letterboxes its camera to a centred full-width band of aspect 9:16 on screens taller than that.
// The screen size read first in the process decides for every camera fitted later, also after
// scene loads and rotation.
#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace tinta {

class FixIphoneXCamera : public Component {
public:
    bool enableFix = true;  // whether this camera is fitted

    // Process-wide (core/ProcessValues.h)
    static inline bool pomerioKameru = false;  // a camera was letterboxed
    static inline int width = 0;               // screen width read first, pixels
    static inline int height = 0;              // screen height read first, pixels
    static inline bool procitao = false;       // width and height have been read

    // The viewport a fitted camera gets: the letterbox band when the deciding aspect (the size read
    // first, else the current one) is below 9:16 by more than a rounding margin, else the full screen.
    static Rect FittedViewport(int currentWidth, int currentHeight);

    FixIphoneXCamera() = default;
    explicit FixIphoneXCamera(bool enableFix) : enableFix(enableFix) {}

    void Awake() override;
};

}  // namespace tinta
