// The quit confirmation (dialog 7): yes ends the app, the other answers close the dialog.
#pragma once

#include "core/ui/TouchButtonComponent.h"

namespace tinta {

class QuitDialog : public TouchButtonComponent {
public:
    QuitDialog();

protected:
    void BackAction() override;
};

}  // namespace tinta
