/*
 * Wires the buttons of the reset-picture confirmation: close and no only dismiss it, while yes
 * dismisses it and then has the paint screen reset its picture. Each path closes through
 * BackAction, which is also the back key's handler.
 */
#include "paintscreen/AreYouSureDialog.h"

#include "core/DialogsControl.h"
#include "core/ui/ButtonNames.h"
#include "paintscreen/PaintScreen.h"

namespace tinta {

AreYouSureDialog::AreYouSureDialog()
    : TouchButtonComponent({.clickSound = ClickSound::IfNameIsButton,
                            .backKey = BackKeyRule::Always,
                            .marksDialogActive = true}) {
    auto close = [this](const std::string&) { BackAction(); };
    AddButton(buttons::Close, NameTest::Contains, close);
    AddButton(buttons::Yes, NameTest::Contains, [this](const std::string&) {
        // Closed first, so the screen below is settled again before its picture changes.
        BackAction();
        if (paintScreen) paintScreen->ResetImageFromDialog();
    });
    AddButton(buttons::No, NameTest::Contains, close);
}

// Without a dialog control nothing closes, but yes still resets the picture.
void AreYouSureDialog::BackAction() {
    if (dialogCon) dialogCon->TurnOffAllDialogs();
}

}  // namespace tinta
