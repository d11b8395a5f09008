// Sound output: a backend plays clips by resource path; AudioSource is the component that scenes use.
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace tinta {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts the clip ("Sounds/click.wav") and returns a voice id, or -1 when it cannot play.
    virtual int Play(const std::string& clipPath, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void SetMasterVolume(float volume) = 0;  // 0 … 1
    virtual float MasterVolume() const = 0;
};

// One clip on a scene object, played through the engine's audio backend.
class AudioSource : public Component {
public:
    std::string clip;   // resource path of the clip
    bool loop = false;  // the music loops
    float volume = 1;   // 0 … 1

    AudioSource() = default;
    explicit AudioSource(std::string clip, bool loop = false) : clip(std::move(clip)), loop(loop) {}

    void Play();
    void Stop();
    void Pause();
    bool IsPlaying() const;
    void OnDestroy() override { Stop(); }

private:
    int voice = -1;
};

}  // namespace tinta
