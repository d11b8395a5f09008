// The steps of an import that touch no screen: reading the file into a grey square and keeping the
// chosen line art as a new own picture.
#pragma once

#include <string>

#include "platform/import/ImageFile.h"
#include "platform/import/LineArtExtractor.h"

namespace tinta {

class DataFolder;
class Preferences;

inline constexpr int OwnPictureEdge = 1024;  // pixels: the edge of an own picture's line art

struct ImportSource {
    GreyImage picture;                             // OwnPictureEdge², the file's picture centred on white
    LineArtSource guess = LineArtSource::Drawing;  // what the picture looks like
    ImageFileError error = ImageFileError::None;   // why there is no picture
};

ImportSource ReadImportSource(const std::string& path);

// Writes the line art as the next own picture; its number, or -1 when it could not be written (the
// data folder is as it was then).
int StoreOwnPicture(DataFolder& data, Preferences& prefs, const GreyImage& lineArt);

}  // namespace tinta
