/*
 * Asks before deleting: Ask stores the number, then a yes closes the card and passes it to the
 * library.
 */
#include "gallery/MyPictureDeleteDialog.h"

#include "gallery/LibraryScreen.h"

namespace tinta {

MyPictureDeleteDialog::MyPictureDeleteDialog()
    : CardPrompt({CloseButtonName, NoButtonName, YesButtonName}, [this] {
          // Copied first, because Closed resets picture to -1.
          const int doomed = picture;
          BackAction();
          if (library) library->DeleteMyPicture(doomed);
      }) {}

void MyPictureDeleteDialog::Ask(int number) {
    picture = number;
    Show();
}

}  // namespace tinta
