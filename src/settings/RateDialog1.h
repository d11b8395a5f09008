// The first step of the rate prompt: the green answer leads on to the second step, the others close.
#pragma once

#include "core/ui/TouchButtonComponent.h"

namespace tinta {

class RateDialog1 : public TouchButtonComponent {
public:
    // Object names its builder gives and it tests.
    static constexpr const char* LoveItButtonName = "GreenButton";
    static constexpr const char* LaterButtonName = "GrayButton";
    static constexpr const char* NoButtonName = "RedButton";
    RateDialog1();
    void OnEnable() override;

protected:
    void BackAction() override;
};

}  // namespace tinta
