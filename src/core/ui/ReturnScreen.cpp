#include "core/ui/ReturnScreen.h"

#include "core/DialogsControl.h"
#include "core/ScreensControl.h"

namespace tinta {

ReturnScreen::ReturnScreen()
    : TouchButtonComponent({.clickSound = ClickSound::IfNameIsButton, .backKey = BackKeyRule::IfNoDialog}) {
    AddButton("BackButton", NameTest::Exact, [this](const std::string&) { BackAction(); });
}

void ReturnScreen::BackAction() {
    if (!screenControl) return;
    if (returnScreen < 0)
        screenControl->EnableLastScreen();
    else
        screenControl->EnableScreen(returnScreen);
    if (reopenSettings && dialogCon) dialogCon->EnableDialog(dialogs::Settings);
}

}  // namespace tinta
