/*
 * Turns a picture file into a grey square with a guessed source kind, and writes finished line art
 * as a numbered PNG. Failures come back as values: ReadImportSource gives an empty picture with
 * the file's error, StoreOwnPicture gives -1.
 */
#include "imports/OwnPictureStore.h"

#include "core/MyPictures.h"
#include "core/StoredKeys.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Png.h"

namespace tinta {

ImportSource ReadImportSource(const std::string& path) {
    ImageFileResult file = ReadImageFile(path);
    if (!file.image) return {{}, LineArtSource::Drawing, file.error};
    // The guess is made from the image as read, not from the grey square.
    return {GreySquare(*file.image, OwnPictureEdge), GuessLineArtSource(*file.image), ImageFileError::None};
}

int StoreOwnPicture(DataFolder& data, Preferences& prefs, const GreyImage& lineArt) {
    const int picture = mypictures::NextNumber(data);
    // A pixel count other than width times height would give the encoder a buffer that does not
    // fit its dimensions.
    if (picture < 0 || lineArt.pixels.size() != static_cast<size_t>(lineArt.width) * lineArt.height)
        return -1;
    std::vector<uint8_t> rgb(lineArt.pixels.size() * 3);
    for (size_t i = 0; i < lineArt.pixels.size(); ++i)
        rgb[3 * i] = rgb[3 * i + 1] = rgb[3 * i + 2] = lineArt.pixels[i];
    const std::vector<uint8_t> png = EncodePng(lineArt.width, lineArt.height, 3, rgb);
    const std::string folder = stored::MyPicturesFolder(data);
    if (!data.FolderExists(folder)) data.CreateFolder(folder);
    // Whatever a picture of this number left behind would pass for this one's colouring.
    mypictures::Delete(data, prefs, picture);
    if (png.empty() || !data.Write(stored::MyPicturePath(data, picture), png)) return -1;
    return picture;
}

}  // namespace tinta
