// Names of the gallery objects that the builders give and the screens' components test.
#pragma once

namespace tinta::gallerynames {

inline constexpr const char* PictureBox = "PaintsBoxes";           // followed by the picture's number
inline constexpr const char* AddPictureBox = "AddPictureBox";      // the "+" card after the own pictures
inline constexpr const char* DeleteMyPicture = "DeleteMyPicture";  // followed by the picture's number
inline constexpr const char* MyPicturesTitle = "MyPicturesTitle";
inline constexpr const char* LibraryTab = "LibraryButton";
inline constexpr const char* MyWorksTab = "MyWorksButton";

}  // namespace tinta::gallerynames
