// The house-ad banner: its download button opens the store link. It takes no back key and does not
// count as a dialog over the screen.
#pragma once

#include "core/ui/TouchButtonComponent.h"

namespace tinta {

class BannerDialog : public TouchButtonComponent {
public:
    BannerDialog();
};

}  // namespace tinta
