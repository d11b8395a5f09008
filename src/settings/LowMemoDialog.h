// The low-memory notice: its close and OK buttons and the back key close every dialog.
#pragma once

#include "settings/DialogTouchButtons.h"

namespace tinta {

class LowMemoDialog : public DialogTouchButtons {
public:
    LowMemoDialog();

protected:
    void BackAction() override;
};

}  // namespace tinta
