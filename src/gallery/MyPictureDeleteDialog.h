// The confirmation before one of the user's own pictures is deleted with all its colourings.
#pragma once

#include "core/ui/TouchButtonComponent.h"

namespace tinta {

class LibraryScreen;

class MyPictureDeleteDialog : public TouchButtonComponent {
public:
    // Object names its builder gives and it tests.
    static constexpr const char* ObjectName = "DeleteMyPictureDialog";
    static constexpr const char* CloseButtonName = "CloseButtonDeleteMyPicture";
    static constexpr const char* YesButtonName = "YesButtonDeleteMyPicture";
    static constexpr const char* NoButtonName = "NoButtonDeleteMyPicture";

    LibraryScreen* library = nullptr;  // deletes the picture on yes

    MyPictureDeleteDialog();
    // Shows the question for picture N.
    void Ask(int picture);
    int Picture() const { return picture; }

protected:
    void BackAction() override;

private:
    int picture = -1;
};

}  // namespace tinta
