/*
 * Each answer closes the dialogs before it acts, and a missing dialogs control, library or screens
 * control just skips its step.
 */
#include "gallery/ContinueProgressDialog.h"

#include "core/DialogsControl.h"
#include "core/ScreensControl.h"
#include "gallery/LibraryScreen.h"

namespace tinta {

ContinueProgressDialog::ContinueProgressDialog()
    : TouchButtonComponent(
          {.clickSound = ClickSound::None, .backKey = BackKeyRule::Always, .marksDialogActive = true}) {
    // Names are matched by a part, so "StartOver" below also finds "StartOverButton".
    AddButton(CloseButtonName, NameTest::Contains, [this](const std::string&) { CloseToLibrary(); });
    // Closing first clears fromProgressDialog; the library then sets it for the opening.
    AddButton("ContinueProgress", NameTest::Contains, [this](const std::string&) {
        if (dialogCon) dialogCon->TurnOffAllDialogs();
        if (libraryScreen) libraryScreen->ContinueProgress();
    });
    AddButton("StartOver", NameTest::Contains, [this](const std::string&) {
        if (dialogCon) dialogCon->TurnOffAllDialogs();
        if (libraryScreen) libraryScreen->StartOver();
    });
}

// Clears the shared flag here, so that it falls whichever way the dialog is disabled.
void ContinueProgressDialog::OnDisable() {
    TouchButtonComponent::OnDisable();
    ScreensControl::fromProgressDialog = false;
}

void ContinueProgressDialog::BackAction() {
    CloseToLibrary();
}

// Shared by the close button and the back key, so both end on the library screen.
void ContinueProgressDialog::CloseToLibrary() {
    if (dialogCon) dialogCon->TurnOffAllDialogs();
    if (screenControl) screenControl->EnableScreen(screens::Library);
}

}  // namespace tinta
