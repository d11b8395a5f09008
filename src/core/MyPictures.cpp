/*
 * Keeps track of the user's own pictures without a separate list: the line-art files in the folder
 * are the record, and their names carry the numbers. Numbers reads them, NextNumber builds on its
 * sorted result, and Delete removes the art before everything else stored under the number.
 */
#include "core/MyPictures.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/StoredKeys.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Preferences.h"

namespace tinta::mypictures {

namespace {

// The number of ".../Photo<N>.png", or -1 for a file the app did not write.
int NumberOfFile(const std::string& path) {
    // Without a slash, npos + 1 is 0 and the whole path is the name.
    const std::string name = path.substr(path.find_last_of('/') + 1);
    constexpr std::string_view Prefix = "Photo", Suffix = ".png";
    // Demands at least one character between prefix and suffix, which also keeps the length below
    // from wrapping around.
    if (name.size() <= Prefix.size() + Suffix.size() || !name.starts_with(Prefix) || !name.ends_with(Suffix))
        return -1;
    const std::string digits = name.substr(Prefix.size(), name.size() - Prefix.size() - Suffix.size());
    // At most four digits, so stoi cannot overflow.
    if (digits.size() > 4 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    const int number = std::stoi(digits);
    // Comparing the text back rejects leading zeros: "Photo030.png" gives 30 but not "030", so no
    // number is listed twice.
    return IsOwn(number) && digits == std::to_string(number) ? number : -1;
}

}  // namespace

std::vector<int> Numbers(const DataFolder& data) {
    std::vector<int> numbers;
    if (!data.FolderExists(stored::MyPicturesFolder(data))) return numbers;
    for (const std::string& path : data.ListFiles(stored::MyPicturesFolder(data)))
        if (const int n = NumberOfFile(path); n >= 0) numbers.push_back(n);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

int NextNumber(const DataFolder& data) {
    const std::vector<int> numbers = Numbers(data);
    // Relies on the sorted order: 30, 31 and 35 give 36. Gaps are not refilled, so once 529 is
    // present the result is -1.
    const int next = numbers.empty() ? FirstNumber : numbers.back() + 1;
    return IsOwn(next) ? next : -1;
}

bool Delete(DataFolder& data, Preferences& prefs, int picture) {
    if (!IsOwn(picture)) return false;
    // The line art first: without it the picture is gone from the row, whatever else stays behind.
    const std::string art = stored::MyPicturePath(data, picture);
    // Art that is already missing is no failure; the rest is still cleared.
    if (data.FileExists(art) && !data.Delete(art)) return false;
    for (const std::string& path :
         {stored::ProgressPath(data, picture), stored::OriginalPath(data, picture),
          stored::JournalPath(data, picture), stored::JournalBasePath(data, picture),
          stored::TimeLapsePath(data, picture)})
        if (data.FileExists(path)) data.Delete(path);
    // Set-aside journals are numbered from 0; the loop ends at the first number without a file.
    for (int n = 0; data.FileExists(stored::JournalAsidePath(data, picture, n)); ++n)
        data.Delete(stored::JournalAsidePath(data, picture, n));
    for (const std::string& folder :
         {stored::FinishedFolder(data, picture), stored::FinishedForLoadingFolder(data, picture)})
        if (data.FolderExists(folder)) data.DeleteFolder(folder);
    for (const std::string& key :
         {stored::ProgressKey(picture), stored::FinishedTexKey(picture), stored::SavedOriginalKey(picture),
          stored::CheckFinishKey(picture), stored::BeingColouredKey(picture)})
        prefs.DeleteKey(key);
    return true;
}

}  // namespace tinta::mypictures
