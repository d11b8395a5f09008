// The touch-button pattern for a dialog that can be opened by another member's click or back key:
// it takes no input in the frame it was opened, so the key that opened it does not close it again.
// (A member already started runs its update in the same frame in which it is switched on.)
#pragma once

#include <cstdint>

#include "shell/TouchButtonComponent.h"

namespace tinta {

class DialogTouchButtons : public TouchButtonComponent {
public:
    void OnEnable() override;
    void Update() override;

protected:
    explicit DialogTouchButtons(TouchButtonRules rules) : TouchButtonComponent(rules) {}

private:
    uint64_t openedFrame = 0;
};

}  // namespace tinta
