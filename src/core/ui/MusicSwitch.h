// The music switch of the paint screen's header and the settings dialog: one choice, stored under the
// "MusicON" marker, that both show with the same pair of looks.
#pragma once

#include <array>

namespace tinta {

class GameObject;
class Preferences;
class SoundControl;

// Shows look 0 while music is on and look 1 while it is off (either may be null), stores the choice
// and starts or stops the music loop to match.
void SetMusicSwitch(bool on, const std::array<GameObject*, 2>& looks, Preferences& prefs,
                    SoundControl* player);

}  // namespace tinta
