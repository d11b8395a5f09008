/*
 * Applies one choice to the looks, the stored preference and the music loop together, so they stay
 * in step.
 */
#include "core/ui/MusicSwitch.h"

#include "core/SoundControl.h"
#include "core/StoredKeys.h"
#include "platform/io/Preferences.h"
#include "platform/scene/GameObject.h"

namespace tinta {

void SetMusicSwitch(bool on, const std::array<GameObject*, 2>& looks, Preferences& prefs,
                    SoundControl* player) {
    if (looks[0]) looks[0]->SetActive(on);
    if (looks[1]) looks[1]->SetActive(!on);
    if (on) {
        prefs.SetString(keys::MusicOn, keys::Marker);
        if (player) player->PustiLoop(clips::Music);
    } else {
        // Off is stored as the absence of the key, not as another value.
        prefs.DeleteKey(keys::MusicOn);
        if (player) player->ZaustaviLoop(clips::Music);
    }
}

}  // namespace tinta
