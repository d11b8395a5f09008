#include "settings/LowMemoDialog.h"

#include "core/DialogsControl.h"

namespace tinta {

LowMemoDialog::LowMemoDialog()
    : TouchButtonComponent({.clickSound = ClickSound::IfNameIsButton,
                            .backKey = BackKeyRule::Always,
                            .marksDialogActive = true}) {
    auto close = [this](const std::string&) {
        if (dialogCon) dialogCon->TurnOffAllDialogs();
    };
    AddButton("CloseButton", NameTest::Contains, close);
    AddButton("OkButton", NameTest::Contains, close);
}

void LowMemoDialog::BackAction() {
    if (dialogCon) dialogCon->TurnOffAllDialogs();
}

}  // namespace tinta
