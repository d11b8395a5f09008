// The house-ad banner: its download button opens the store link. It takes no back key and does not
// count as a dialog over the screen.
#pragma once

#include "core/ui/TouchButtonComponent.h"

namespace tinta {

class BannerDialog : public TouchButtonComponent {
public:
    // Object names its builder gives and it tests.
    static constexpr const char* DownloadButtonName = "DownloadButtonBanner";
    BannerDialog();
};

}  // namespace tinta
