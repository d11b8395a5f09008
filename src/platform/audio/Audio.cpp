/*
 * Forwards a component's playback calls to the engine's audio backend, with the voice id kept
 * between calls as its hold on the sound; without a backend nothing is played and IsPlaying is
 * false.
 */
#include "platform/audio/Audio.h"

#include "platform/Engine.h"
#include "platform/scene/GameObject.h"

namespace tinta {

void AudioSource::Play() {
    auto* backend = GetEngine().Service<AudioBackend>();
    if (!backend || clip.empty()) return;
    // The old voice ends first, since its id is about to be overwritten.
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
