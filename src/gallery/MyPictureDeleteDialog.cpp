#include "gallery/MyPictureDeleteDialog.h"

#include "gallery/LibraryScreen.h"
#include "platform/scene/GameObject.h"

namespace tinta {

MyPictureDeleteDialog::MyPictureDeleteDialog()
    : TouchButtonComponent({.clickSound = ClickSound::IfNameIsButton,
                            .backKey = BackKeyRule::Always,
                            .marksDialogActive = true}) {
    auto close = [this](const std::string&) { BackAction(); };
    AddButton(CloseButtonName, NameTest::Exact, close);
    AddButton(NoButtonName, NameTest::Exact, close);
    AddButton(YesButtonName, NameTest::Exact, [this](const std::string&) {
        const int doomed = picture;
        BackAction();
        if (library) library->DeleteMyPicture(doomed);
    });
}

void MyPictureDeleteDialog::Ask(int number) {
    picture = number;
    Object().SetActive(true);
}

void MyPictureDeleteDialog::BackAction() {
    picture = -1;
    Object().SetActive(false);
}

}  // namespace tinta
