// The confirmation before one of the user's own pictures is deleted with all its colourings.
#pragma once

#include "gallery/CardPrompt.h"

namespace tinta {

class LibraryScreen;

class MyPictureDeleteDialog : public CardPrompt {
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
    void Closed() override { picture = -1; }

private:
    int picture = -1;
};

}  // namespace tinta
