// What the library asks of the import of the user's own pictures; the import implements it, so the
// library offers its "+" card only in a build that imports.
#pragma once

namespace tinta {

class PictureImports {
public:
    virtual ~PictureImports() = default;
    // Lets the user pick a picture file (the desktop's chooser) and shows it for import.
    virtual void ChoosePicture() = 0;
};

}  // namespace tinta
