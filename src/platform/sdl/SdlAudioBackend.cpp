/*
 * Plays clips on a fixed set of mixer channels and hands out voice numbers that callers use later
 * to stop, pause or query a sound. Play loads a clip once through Clip, takes a free channel and
 * notes the voice in channelVoice; the other calls look the channel up from there. If the device
 * could not be opened, no channel is ever assigned a voice and these calls do nothing.
 */
#include "platform/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/io/Resources.h"

namespace tinta {

namespace {
constexpr int Channels = 16;  // clicks, fills and the music overlap; more voices reuse the oldest free
}

SdlAudioBackend::SdlAudioBackend(const Resources& resources) : resources(resources) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogLine(std::string("audio: no audio subsystem: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        LogLine(std::string("audio: no audio device, running silent: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open = true;
    Mix_AllocateChannels(Channels);
    channelVoice.assign(Channels, -1);
    channelVolume.assign(Channels, 1);
}

SdlAudioBackend::~SdlAudioBackend() {
    if (!open) return;
    // Channels must stop before their chunks are freed, and the chunks go before the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : clips)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::Clip(const std::string& path) {
    auto it = clips.find(path);
    if (it != clips.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (auto bytes = resources.LoadBytes(path)) {
        // The mixer decodes the whole clip here and closes rw itself (the 1), so bytes need not
        // outlive this block.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) LogLine("audio: cannot decode " + path + ": " + Mix_GetError());
    } else {
        LogLine("audio: clip missing: " + path);
    }
    // A failure is stored as nullptr too, so a bad clip is read and logged just once.
    clips.emplace(path, chunk);
    return chunk;
}

int SdlAudioBackend::Play(const std::string& clipPath, bool loop, float volume) {
    if (!open) return -1;
    Mix_Chunk* chunk = Clip(clipPath);
    if (!chunk) return -1;
    // The first -1 asks for any free channel; with all of them busy the call fails and the sound
    // is dropped.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= Channels) return -1;
    const int voice = nextVoice++;
    // Overwrites the voice that ended on this channel, so its old number no longer finds anything.
    channelVoice[channel] = voice;
    channelVolume[channel] = std::clamp(volume, 0.0f, 1.0f);
    // Volume 0.5 with master 0.5 gives 0.25 of the mixer's maximum of 128, so 32.
    Mix_Volume(channel, static_cast<int>(std::lround(channelVolume[channel] * master * MIX_MAX_VOLUME)));
    return voice;
}

int SdlAudioBackend::ChannelOf(int voice) const {
    // Without this check, -1 would match an idle channel.
    if (voice < 0) return -1;
    auto it = std::find(channelVoice.begin(), channelVoice.end(), voice);
    return it == channelVoice.end() ? -1 : static_cast<int>(it - channelVoice.begin());
}

void SdlAudioBackend::Stop(int voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelVoice[channel] = -1;
}

void SdlAudioBackend::Pause(int voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Pause(channel);
}

bool SdlAudioBackend::IsPlaying(int voice) const {
    const int channel = ChannelOf(voice);
    // The mixer counts a paused channel as playing, hence the second test.
    return channel >= 0 && Mix_Playing(channel) && !Mix_Paused(channel);
}

void SdlAudioBackend::SetMasterVolume(float volume) {
    master = std::clamp(volume, 0.0f, 1.0f);
    // The master value is kept even without a device, but channelVolume is empty then.
    if (!open) return;
    for (int c = 0; c < Channels; ++c)
        Mix_Volume(c, static_cast<int>(std::lround(channelVolume[c] * master * MIX_MAX_VOLUME)));
}

}  // namespace tinta
