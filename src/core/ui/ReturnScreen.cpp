/*
 * A click on the object named exactly buttons::Back and the back key, when no dialog is active,
 * both end in BackAction, where a negative returnScreen selects the last screen.
 */
#include "core/ui/ReturnScreen.h"

#include "core/ScreensControl.h"
#include "core/ui/ButtonNames.h"

namespace tinta {

ReturnScreen::ReturnScreen()
    : TouchButtonComponent({.clickSound = ClickSound::IfNameIsButton, .backKey = BackKeyRule::IfNoDialog}) {
    AddButton(buttons::Back, NameTest::Exact, [this](const std::string&) { BackAction(); });
}

void ReturnScreen::BackAction() {
    if (!screenControl) return;
    if (returnScreen < 0)
        screenControl->EnableLastScreen();
    else
        screenControl->EnableScreen(returnScreen);
}

}  // namespace tinta
