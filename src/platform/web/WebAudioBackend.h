// Sound through the browser's Web Audio: each clip is decoded once from the assets, each voice is a
// buffer source of its own with a gain for its volume, and one master gain scales them all. The
// browser lets sound start only after the user's first touch; a clip asked for before that plays
// once the page may sound.
#pragma once

#include "platform/audio/Audio.h"

namespace tinta {

class Resources;

class WebAudioBackend final : public AudioBackend {
public:
    explicit WebAudioBackend(const Resources& resources);

    int Play(const std::string& clipPath, bool loop, float volume) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetMasterVolume(float volume) override;
    float MasterVolume() const override { return master; }

private:
    const Resources& resources;
    float master = 1;
    int nextVoice = 0;
};

}  // namespace tinta
