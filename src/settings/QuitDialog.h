// The quit confirmation (dialog 7): yes ends the app, the other answers close the dialog.
#pragma once

#include "core/ui/TouchButtonComponent.h"

namespace tinta {

class QuitDialog : public TouchButtonComponent {
public:
    // Object names its builder gives and it tests.
    static constexpr const char* CloseButtonName = "CloseButtonExit";
    static constexpr const char* YesButtonName = "YesButtonExit";
    static constexpr const char* NoButtonName = "NoButtonExit";
    QuitDialog();

protected:
    void BackAction() override;
};

}  // namespace tinta
