// The quit confirmation (dialog 7): yes ends the app, the other answers close the dialog.
#pragma once

#include "settings/DialogTouchButtons.h"

namespace tinta {

class QuitDialog : public DialogTouchButtons {
public:
    QuitDialog();

protected:
    void BackAction() override;
};

}  // namespace tinta
