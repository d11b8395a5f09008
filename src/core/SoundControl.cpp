/*
 * Starts, pauses and stops clips by number. Every call goes through one checked lookup, so a
 * number out of range or an empty entry does nothing. Only starting a clip asks for the sound
 * setting.
 */
#include "core/SoundControl.h"

#include "core/StoredKeys.h"
#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/scene/GameObject.h"

namespace tinta {

void SoundControl::Awake() {
    GetEngine().Scenes().DontDestroyOnLoad(Object());
}

AudioSource* SoundControl::Source(int zvuk) const {
    if (zvuk < 0 || zvuk >= static_cast<int>(Sounds.size())) return nullptr;
    return Sounds[zvuk];
}

void SoundControl::PustiZvuk(int zvuk) {
    AudioSource* source = Source(zvuk);
    // The presence of the key means sound is on; its value is not read.
    if (!source || !GetEngine().Prefs().HasKey(keys::MusicOn)) return;
    // A click during a playing click stays silent rather than restarting it.
    if (!source->IsPlaying()) source->Play();
}

void SoundControl::PustiLoop(int zvuk) {
    // Asking again for music that already plays, as each start of the main scene does, changes
    // nothing; repeating is not set up here.
    PustiZvuk(zvuk);
}

void SoundControl::ZaustaviLoop(int zvuk) {
    if (AudioSource* source = Source(zvuk)) source->Stop();
}

void SoundControl::ZaustaviZvuk(int zvuk) {
    ZaustaviLoop(zvuk);
}

void SoundControl::PuzirajLoop(int zvuk) {
    if (AudioSource* source = Source(zvuk)) source->Pause();
}

bool SoundControl::IsPlaying(int zvuk) const {
    AudioSource* source = Source(zvuk);
    return source && source->IsPlaying();
}

SoundControl* SoundControl::Find(const Component& from) {
    GameObject* object = from.Find(ObjectName);
    return object ? object->GetComponent<SoundControl>() : nullptr;
}

}  // namespace tinta
