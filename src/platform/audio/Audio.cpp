#include "platform/audio/Audio.h"

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"

namespace tinta {

int RecordingAudioBackend::Play(const std::string& clipPath, bool loop, float) {
    events.push_back({"play", clipPath, loop});
    voices.push_back({clipPath, loop, true});
    return static_cast<int>(voices.size()) - 1;
}

void RecordingAudioBackend::Stop(int voice) {
    if (voice < 0 || voice >= static_cast<int>(voices.size())) return;
    events.push_back({"stop", voices[voice].clip, voices[voice].loop});
    voices[voice].playing = false;
}

void RecordingAudioBackend::Pause(int voice) {
    if (voice < 0 || voice >= static_cast<int>(voices.size())) return;
    events.push_back({"pause", voices[voice].clip, voices[voice].loop});
    voices[voice].playing = false;
}

bool RecordingAudioBackend::IsPlaying(int voice) const {
    // Without a clock of its own, a short clip counts as heard at once; only loops keep playing.
    return voice >= 0 && voice < static_cast<int>(voices.size()) && voices[voice].playing &&
           voices[voice].loop;
}

void AudioSource::Play() {
    auto* backend = GetEngine().Service<AudioBackend>();
    if (!backend || clip.empty()) return;
    if (voice >= 0) backend->Stop(voice);
    voice = backend->Play(clip, loop, volume);
}

void AudioSource::Stop() {
    auto* backend = GetEngine().Service<AudioBackend>();
    if (!backend || voice < 0) return;
    backend->Stop(voice);
    voice = -1;
}

void AudioSource::Pause() {
    auto* backend = GetEngine().Service<AudioBackend>();
    if (backend && voice >= 0) backend->Pause(voice);
}

bool AudioSource::IsPlaying() const {
    auto* backend = GetEngine().Service<AudioBackend>();
    return backend && voice >= 0 && backend->IsPlaying(voice);
}

}  // namespace tinta
