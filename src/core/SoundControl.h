// The app's sound player on the surviving object "Sounds": one audio source per clip number, all
// gated by the "MusicON" marker.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace tinta {

class AudioSource;

namespace clips {
inline constexpr int Click = 0;
inline constexpr int Fill = 1;
inline constexpr int Music = 2;
inline constexpr int PictureOpening = 4;
inline constexpr int PenChosen = 5;
inline constexpr int Celebration = 6;  // a picture is complete
}  // namespace clips

class SoundControl : public Component {
public:
    static constexpr const char* ObjectName = "Sounds";

    std::vector<AudioSource*> Sounds;  // by clip number; an entry may be empty

    void Awake() override;

    // Start the clip from its beginning, when sound is on and it is not already playing.
    void PustiZvuk(int zvuk);
    void PustiLoop(int zvuk);
    // Stop or pause regardless of the setting.
    void ZaustaviLoop(int zvuk);
    void ZaustaviZvuk(int zvuk);
    void PuzirajLoop(int zvuk);

    bool IsPlaying(int zvuk) const;

    // The player of the running app, or nullptr.
    static SoundControl* Find(const Component& from);

private:
    AudioSource* Source(int zvuk) const;
};

}  // namespace tinta
