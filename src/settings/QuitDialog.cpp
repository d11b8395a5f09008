/*
 * Closes the dialogs on each answer and, after a yes, asks for the app to end.
 */
#include "settings/QuitDialog.h"

#include "core/Communication.h"
#include "core/DialogsControl.h"
#include "platform/Engine.h"

namespace tinta {

QuitDialog::QuitDialog()
    : TouchButtonComponent(
          {.clickSound = ClickSound::None, .backKey = BackKeyRule::Always, .marksDialogActive = true}) {
    auto close = [this](const std::string&) { BackAction(); };
    // None of the three names contains another, so a substring test still tells the buttons apart.
    AddButton(CloseButtonName, NameTest::Contains, close);
    AddButton(YesButtonName, NameTest::Contains, [this](const std::string&) {
        // Closing comes first, so the question is gone even if the app does not end at once.
        // Without a DialogsControl nothing closes, but the quit request is still made.
        BackAction();
        if (Communication::instanca)
            Communication::instanca->QuitFromApp();
        else
            GetEngine().RequestQuit();  // a scene run without the bridge still ends
    });
    AddButton(NoButtonName, NameTest::Contains, close);
}

void QuitDialog::BackAction() {
    if (dialogCon) dialogCon->TurnOffAllDialogs();
}

}  // namespace tinta
