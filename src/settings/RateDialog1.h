// The first step of the rate prompt: the green answer leads on to the second step, the others close.
#pragma once

#include "core/ui/TouchButtonComponent.h"

namespace tinta {

class RateDialog1 : public TouchButtonComponent {
public:
    RateDialog1();
    void OnEnable() override;

protected:
    void BackAction() override;
};

}  // namespace tinta
