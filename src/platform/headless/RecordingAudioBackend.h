// The audio backend of headless runs and tests: silent, with a log of what would have been heard.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/Audio.h"

namespace tinta {

// Short clips count as finished at once; looping clips play until stopped.
class RecordingAudioBackend final : public AudioBackend {
public:
    struct Event {
        std::string action;  // "play", "stop", "pause"
        std::string clip;
        bool loop = false;
    };
    int Play(const std::string& clipPath, bool loop, float volume) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetMasterVolume(float volume) override { master = volume; }
    float MasterVolume() const override { return master; }

    const std::vector<Event>& Events() const { return events; }
    void ClearEvents() { events.clear(); }

private:
    struct Voice {
        std::string clip;
        bool loop = false;
        bool playing = false;
    };
    std::vector<Voice> voices;
    std::vector<Event> events;
    float master = 1;
};

}  // namespace tinta
