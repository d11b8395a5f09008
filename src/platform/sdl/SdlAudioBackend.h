// Sound through SDL2_mixer: each voice plays on a mixer channel of its own, looping clips (the music)
// repeat until stopped, and the master volume scales every channel.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"

struct Mix_Chunk;

namespace tinta {

class Resources;

class SdlAudioBackend final : public AudioBackend {
public:
    // Opens the audio device; without one every Play returns -1 and the app runs silent.
    explicit SdlAudioBackend(const Resources& resources);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    int Play(const std::string& clipPath, bool loop, float volume) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetMasterVolume(float volume) override;
    float MasterVolume() const override { return master; }

    bool IsOpen() const { return open; }

private:
    Mix_Chunk* Clip(const std::string& path);
    int ChannelOf(int voice) const;

    const Resources& resources;
    bool open = false;
    float master = 1;
    int nextVoice = 0;
    std::map<std::string, Mix_Chunk*> clips;  // nullptr: the clip could not be loaded
    std::vector<int> channelVoice;            // voice now on each channel, -1 = none
    std::vector<float> channelVolume;         // the voice's own volume, 0 … 1
};

}  // namespace tinta
