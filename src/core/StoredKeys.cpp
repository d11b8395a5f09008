/*
 * Builds preference keys, file paths and resource names by joining fixed text and decimal numbers.
 * Numbered serves the keys and numbered resources, Photo the PNG files called "Photo" and a
 * number, and each path function builds on its folder function, so a folder's name is written
 * once. Only strings are made: no folder is created and no file checked. The patterns name data
 * already stored on devices, so changing one would leave the existing keys or files unfound.
 */
#include "core/StoredKeys.h"

#include "platform/io/DataFolder.h"

namespace tinta::stored {

namespace {

// The number is not padded: "korak" and 3 give "korak3".
std::string Numbered(const char* prefix, int number) {
    return prefix + std::to_string(number);
}

std::string Photo(const std::string& folder, int number) {
    return folder + "/Photo" + std::to_string(number) + ".png";
}

}  // namespace

std::string KorakKey(int step) {
    return Numbered("korak", step);
}
std::string RecentColorKey(int slot) {
    return Numbered("recentColor", slot);
}
std::string PickedColorKey(int slot) {
    return Numbered("pickedColor", slot);
}
std::string MyColorKey(int slot) {
    return Numbered("myColor", slot);
}

std::string ProgressKey(int picture) {
    return Numbered("progres", picture);
}
std::string FinishedTexKey(int picture) {
    return Numbered("finishedTex", picture);
}
std::string SavedOriginalKey(int picture) {
    return Numbered("SavedOriginal", picture);
}
std::string CheckFinishKey(int picture) {
    return Numbered("CheckFinish", picture);
}
// Changing this key's spelling would lose the markers already stored.
std::string BeingColouredKey(int picture) {
    return Numbered("KljucDaJeSlikaPocetaDaSeBoji", picture);
}

std::string OriginalFolder(const DataFolder& data) {
    return data.Root() + "/Original";
}
std::string OriginalPath(const DataFolder& data, int picture) {
    return Photo(OriginalFolder(data), picture);
}
std::string ProgressFolder(const DataFolder& data) {
    return data.Root() + "/Progress";
}
std::string ProgressPath(const DataFolder& data, int picture) {
    return Photo(ProgressFolder(data), picture);
}
std::string FinishedForLoadingFolder(const DataFolder& data) {
    return data.Root() + "/FinishedForLoading";
}
std::string FinishedForLoadingFolder(const DataFolder& data, int picture) {
    return FinishedForLoadingFolder(data) + "/" + std::to_string(picture);
}
// The folder carries the picture and the file the work: picture 3, work 2 gives
// "/FinishedForLoading/3/Photo2.png" below the root.
std::string FinishedForLoadingPath(const DataFolder& data, int picture, int work) {
    return Photo(FinishedForLoadingFolder(data, picture), work);
}
std::string FinishedFolder(const DataFolder& data) {
    return data.Root() + "/Finished";
}
std::string FinishedFolder(const DataFolder& data, int picture) {
    return FinishedFolder(data) + "/" + std::to_string(picture);
}
// Numbered like FinishedForLoadingPath, so the same picture and work lead to the matching file in
// both trees.
std::string FinishedPath(const DataFolder& data, int picture, int work) {
    return Photo(FinishedFolder(data, picture), work);
}
std::string UndoFolder(const DataFolder& data) {
    return data.Root() + "/Undo";
}
// The number is the step and no picture is part of the name, so the steps of different pictures
// use the same files.
std::string UndoPath(const DataFolder& data, int step) {
    return Photo(UndoFolder(data), step);
}
std::string JournalFolder(const DataFolder& data) {
    return data.Root() + "/Journal";
}
std::string JournalPath(const DataFolder& data, int picture) {
    // Photo is not used here because it would add ".png".
    return JournalFolder(data) + "/Photo" + std::to_string(picture) + ".journal";
}
std::string JournalBasePath(const DataFolder& data, int picture) {
    // Lies beside the journal under the same number: "Photo7-base.png" next to "Photo7.journal".
    return JournalFolder(data) + "/Photo" + std::to_string(picture) + "-base.png";
}
std::string JournalAsidePath(const DataFolder& data, int picture, int n) {
    // Added after the journal's whole name, so picture 7 with n = 0 gives "Photo7.journal.aside0",
    // which cannot be mistaken for the live journal.
    return JournalPath(data, picture) + ".aside" + std::to_string(n);
}
std::string TimeLapseFolder(const DataFolder& data) {
    return data.Root() + "/TimeLapse";
}
std::string TimeLapsePath(const DataFolder& data, int picture) {
    return TimeLapseFolder(data) + "/Photo" + std::to_string(picture) + ".webp";
}
std::string MyPicturesFolder(const DataFolder& data) {
    return data.Root() + "/MyPictures";
}
std::string MyPicturePath(const DataFolder& data, int picture) {
    return Photo(MyPicturesFolder(data), picture);
}
std::string ImagesForSharingFolder(const DataFolder& data) {
    return data.Root() + "/ImagesForSharing";
}
std::string ImagesForSharingPath(const DataFolder& data, int copy) {
    // The file is the bare number, without "Photo": copy 2 is "2.png".
    return ImagesForSharingFolder(data) + "/" + std::to_string(copy) + ".png";
}
std::string InstagramCopyPath(const DataFolder& data, int picture) {
    // The 0 is fixed text and not padding: picture 5 gives "Photo05.igo" and picture 12
    // "Photo012.igo". The file lies directly in the root.
    return data.Root() + "/Photo0" + std::to_string(picture) + ".igo";
}

std::string ImagesResource(int picture) {
    // Resource names carry no file extension: picture 4 is "Images/4".
    return Numbered("Images/", picture);
}
std::string SmallImagesResource(int picture) {
    return Numbered("SmallImages/", picture);
}
std::string LibraryImagesResource(int picture) {
    return Numbered("LibraryImages/", picture);
}
std::string PhotoEffectsResource(int filter) {
    return Numbered("photoEffects/", filter);
}
std::string PhotoEffectsPreviewResource(int filter) {
    return Numbered("photoEffectsPreview/", filter);
}
// The language goes into the path as given, so pass a name from the language list, such as
// CurrentLanguage returns.
std::string LokalizacijaResource(const std::string& language) {
    return "Lokalizacija/" + language;
}
std::string LokalizacijaVisitResource(const std::string& language) {
    return "LokalizacijaVisit/" + language;
}

}  // namespace tinta::stored
