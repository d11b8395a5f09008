// The user's own pictures: numbered from 30 on, after the library's, each kept as its line art in the
// data folder and otherwise stored under the same keys and file names as a library picture.
#pragma once

#include <vector>

namespace tinta {

class DataFolder;
class Preferences;

namespace mypictures {

inline constexpr int FirstNumber = 30;  // the first number after the library's pictures 0 … 29
inline constexpr int MaxCount = 500;    // pictures the row holds; the numbers stay below 30 + 500

inline bool IsOwn(int picture) {
    return picture >= FirstNumber && picture < FirstNumber + MaxCount;
}

// The numbers of the pictures present, in increasing order (the order they were added in).
std::vector<int> Numbers(const DataFolder& data);

// The number a new picture takes: one past the highest present, so a picture never inherits the
// colourings of one deleted before it; -1 when the row is full.
int NextNumber(const DataFolder& data);

// Removes the picture with everything kept for it: progress, line art, journal, works and
// their keys. False when its line art could not be removed (nothing else is touched then).
bool Delete(DataFolder& data, Preferences& prefs, int picture);

}  // namespace mypictures

}  // namespace tinta
