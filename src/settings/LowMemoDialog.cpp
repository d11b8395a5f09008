/*
 * Gives the close button, the OK button and the back key one effect, passed on to DialogsControl.
 */
#include "settings/LowMemoDialog.h"

#include "core/DialogsControl.h"
#include "core/ui/ButtonNames.h"

namespace tinta {

// The press animation is not set here, so it keeps the default of the rules.
LowMemoDialog::LowMemoDialog()
    : TouchButtonComponent({.clickSound = ClickSound::IfNameIsButton,
                            .backKey = BackKeyRule::Always,
                            .marksDialogActive = true}) {
    auto close = [this](const std::string&) {
        // Without a DialogsControl the tap changes nothing.
        if (dialogCon) dialogCon->TurnOffAllDialogs();
    };
    AddButton(buttons::Close, NameTest::Contains, close);
    AddButton(OkButtonName, NameTest::Contains, close);
}

void LowMemoDialog::BackAction() {
    if (dialogCon) dialogCon->TurnOffAllDialogs();
}

}  // namespace tinta
