// The continue-progress dialog (dialog 9): continue the saved colouring of the current picture,
// start it over, or close and return to the library.
#pragma once

#include "core/ui/TouchButtonComponent.h"

namespace tinta {

class LibraryScreen;

class ContinueProgressDialog : public TouchButtonComponent {
public:
    // Object names its builder gives and it tests.
    static constexpr const char* CloseButtonName = "CloseButtonProgressDialog";
    // Scene slots
    LibraryScreen* libraryScreen = nullptr;

    ContinueProgressDialog();

    void OnDisable() override;

protected:
    void BackAction() override;

private:
    void CloseToLibrary();
};

}  // namespace tinta
