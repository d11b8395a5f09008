#include "platform/headless/RecordingAudioBackend.h"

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

}  // namespace tinta
