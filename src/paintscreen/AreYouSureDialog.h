// The reset-picture confirmation (dialog 2): yes puts the picture back to its blank line art.
#pragma once

#include "core/ui/TouchButtonComponent.h"

namespace tinta {

class PaintScreen;

class AreYouSureDialog : public TouchButtonComponent {
public:
    PaintScreen* paintScreen = nullptr;

    AreYouSureDialog();

protected:
    void BackAction() override;
};

}  // namespace tinta
