// The house-ad dialog: one of three backgrounds at random, a close button and the store link.
#pragma once

#include <array>

#include "core/ui/TouchButtonComponent.h"

namespace tinta {

class GameObject;

class InterstitialDialog : public TouchButtonComponent {
public:
    // Object names its builder gives and it tests.
    static constexpr const char* CloseButtonName = "closeInterstitial";
    static constexpr const char* DownloadButtonName = "DownloadButton";
    std::array<GameObject*, 3> pozadine{};  // alternative backgrounds

    InterstitialDialog();
    void OnEnable() override;

protected:
    void BackAction() override;
};

}  // namespace tinta
