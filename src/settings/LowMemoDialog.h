// The low-memory notice: its close and OK buttons and the back key close every dialog.
#pragma once

#include "core/ui/TouchButtonComponent.h"

namespace tinta {

class LowMemoDialog : public TouchButtonComponent {
public:
    // Object names its builder gives and it tests.
    static constexpr const char* OkButtonName = "OkButton";
    LowMemoDialog();

protected:
    void BackAction() override;
};

}  // namespace tinta
