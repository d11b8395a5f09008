// The house-ad dialog: one of three backgrounds at random, a close button and the store link.
#pragma once

#include <array>

#include "core/ui/TouchButtonComponent.h"

namespace tinta {

class GameObject;

class InterstitialDialog : public TouchButtonComponent {
public:
    std::array<GameObject*, 3> pozadine{};  // alternative backgrounds

    InterstitialDialog();
    void OnEnable() override;

protected:
    void BackAction() override;
};

}  // namespace tinta
