#include "platform/web/WebAudioBackend.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/io/Resources.h"
#include "platform/web/WebBrowser.h"

namespace tinta {

namespace {

// The web build's assets carry each clip as MP3 (scripts/web-assets.py): a tenth of the WAV's
// download, and every phone browser decodes it.
std::string CompressedClipPath(const std::string& clipPath) {
    std::filesystem::path path(clipPath);
    if (path.extension() != ".wav") return clipPath;
    return path.replace_extension(".mp3").generic_string();
}

}  // namespace

WebAudioBackend::WebAudioBackend(const Resources& resources) : resources(resources) {
    tinta_audio_start();
}

int WebAudioBackend::Play(const std::string& clipPath, bool loop, float volume) {
    const std::string path = CompressedClipPath(clipPath);
    const float level = std::clamp(volume, 0.0f, 1.0f);
    // A clip still being delivered: the music starts when it comes, a click that late would be wrong.
    if (!resources.Ready(path)) {
        if (!loop) return -1;
        const int voice = nextVoice++;
        tinta_audio_play(path.c_str(), nullptr, 0, voice, 1, level);
        return voice;
    }
    const auto bytes = resources.LoadBytes(path);
    if (!bytes || bytes->empty()) return -1;
    const int voice = nextVoice++;
    tinta_audio_play(path.c_str(), bytes->data(), static_cast<int>(bytes->size()), voice, loop ? 1 : 0,
                     level);
    return voice;
}

void WebAudioBackend::Stop(int voice) {
    tinta_audio_stop(voice);
}

// A paused voice is not resumed by the app, only started anew: stopping it is the same to the ear.
void WebAudioBackend::Pause(int voice) {
    tinta_audio_stop(voice);
}

bool WebAudioBackend::IsPlaying(int voice) const {
    return tinta_audio_is_playing(voice) != 0;
}

void WebAudioBackend::SetMasterVolume(float volume) {
    master = std::clamp(volume, 0.0f, 1.0f);
    tinta_audio_volume(master);
}

}  // namespace tinta
