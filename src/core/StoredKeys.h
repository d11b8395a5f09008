// Every preference key and every file path of the data folder, built from fixed patterns and numbers,
// and the read-only resource paths loaded by name.
#pragma once

#include <string>

namespace tinta {

class DataFolder;

namespace keys {
inline constexpr const char* Marker = "sss";  // the value of a presence marker

inline constexpr const char* Jezik = "jezik";
inline constexpr const char* DefaultLanguage = "Engleski";  // "jezik" read before the first start
inline constexpr const char* MusicOn = "MusicON";
inline constexpr const char* IzasaoRate = "IzasaoRate";
inline constexpr const char* JednomPoSesisji = "jednomPoSesisji";
inline constexpr const char* BrojSherova = "BrojSherova";
inline constexpr const char* CheckMemory = "CheckMemory";
inline constexpr const char* KopirajStareSlike = "kopirajStareSlike";
inline constexpr const char* ShowTutorial = "showTutorial";
inline constexpr const char* LastRecentColor = "lastRecentColor";
inline constexpr const char* LastPickedColor = "lastPickedColor";
inline constexpr const char* ImageNumForShare = "ImageNumForShare";
inline constexpr const char* IndexFinalShare = "indexFinalShare";
inline constexpr int IndexFinalShareDefault = 5000;
inline constexpr const char* PomerioKameru = "pomerioKameru";
inline constexpr const char* PomerioKameruValue = "asdasd";
// The colour-vision preview of the screen: "normal", "protan", "deutan" or "tritan".
inline constexpr const char* ColourVision = "colourVision";
// Marker: the chosen colour's name stays under the palette title (absent: only a picked colour's does).
inline constexpr const char* ColourNames = "colourNames";
// Marker: fills take their hue family's light pattern (absent: plain colour).
inline constexpr const char* PatternFills = "patternFills";
}  // namespace keys

// Functions in a namespace of their own, so call sites read stored::ProgressPath(data, n).
namespace stored {

// Tutorial step 1 … 6 done.
std::string KorakKey(int step);
std::string RecentColorKey(int slot);  // slot 0 … 9
std::string PickedColorKey(int slot);  // slot 0 … 9
std::string MyColorKey(int slot);      // slot 0 … 49

// Per-picture keys: the prefix and the picture number in decimal.
std::string ProgressKey(int picture);
std::string FinishedTexKey(int picture);
std::string SavedOriginalKey(int picture);
std::string CheckFinishKey(int picture);
std::string BeingColouredKey(int picture);

// Folders and files below the data folder.
std::string OriginalFolder(const DataFolder& data);
std::string OriginalPath(const DataFolder& data, int picture);
std::string ProgressFolder(const DataFolder& data);
std::string ProgressPath(const DataFolder& data, int picture);
std::string FinishedForLoadingFolder(const DataFolder& data);
std::string FinishedForLoadingFolder(const DataFolder& data, int picture);
std::string FinishedForLoadingPath(const DataFolder& data, int picture, int work);
std::string FinishedFolder(const DataFolder& data);
std::string FinishedFolder(const DataFolder& data, int picture);
std::string FinishedPath(const DataFolder& data, int picture, int work);
std::string UndoFolder(const DataFolder& data);
std::string UndoPath(const DataFolder& data, int step);
// The fill journal of picture N, the image it starts from when that is not the line art, and the
// names a journal that does not match its picture is set aside under (n = 0, 1, 2 …).
std::string JournalFolder(const DataFolder& data);
std::string JournalPath(const DataFolder& data, int picture);
std::string JournalBasePath(const DataFolder& data, int picture);
std::string JournalAsidePath(const DataFolder& data, int picture, int n);
// The time-lapse of picture N as the desktop writes it.
std::string TimeLapseFolder(const DataFolder& data);
std::string TimeLapsePath(const DataFolder& data, int picture);
// The line art of the user's own picture N (N from 30 on), which stands in for its resource.
std::string MyPicturesFolder(const DataFolder& data);
std::string MyPicturePath(const DataFolder& data, int picture);
std::string ImagesForSharingFolder(const DataFolder& data);
std::string ImagesForSharingPath(const DataFolder& data, int copy);
std::string InstagramCopyPath(const DataFolder& data, int picture);

// Read-only resources.
std::string ImagesResource(int picture);
std::string SmallImagesResource(int picture);
std::string LibraryImagesResource(int picture);
std::string PhotoEffectsResource(int filter);
std::string PhotoEffectsPreviewResource(int filter);  // a small copy for the filter strip
std::string LokalizacijaResource(const std::string& language);
std::string LokalizacijaVisitResource(const std::string& language);

}  // namespace stored

}  // namespace tinta
