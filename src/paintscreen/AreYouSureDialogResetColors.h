// The clear-own-palette confirmation (dialog 8), opened from the settings dialog and returning to it.
#pragma once

#include "core/ui/TouchButtonComponent.h"

namespace tinta {

class PaintScreen;

class AreYouSureDialogResetColors : public TouchButtonComponent {
public:
    PaintScreen* paintScreen = nullptr;

    AreYouSureDialogResetColors();

    // Deletes the 50 own-palette colours and shows their slots empty.
    void ClearMyPallete();

protected:
    void BackAction() override;
};

}  // namespace tinta
