#include "platform/web/WebAudioBackend.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/io/Resources.h"

namespace tinta {

namespace {

// The page's audio state lives in Module.tintaAudio: the context, decoded clips by path and the
// voices by id (a voice that ended or was stopped is gone from the table).
EM_JS(void, AudioStart, (), {
    const audio = Module['tintaAudio'] = {clips : {}, voices : {}};
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    audio.context = new Context();
    audio.master = audio.context.createGain();
    audio.master.connect(audio.context.destination);
    const resume = () = > {
        if (audio.context.state != = 'running') audio.context.resume();
    };
    for (const kind of['touchend', 'mousedown', 'keydown']) document.addEventListener(kind, resume);
});

EM_JS(void, AudioPlay, (const char* path, const uint8_t* bytes, int size, int voice, int loop, float volume),
      {
          const audio = Module['tintaAudio'];
          if (!audio.context) return;
          const name = UTF8ToString(path);
          const entry = audio.voices[voice] = {playing : true, source : null};
          const start = buffer = > {
              if (!entry.playing) return;
              const source = audio.context.createBufferSource();
              const gain = audio.context.createGain();
              source.buffer = buffer;
              source.loop = !!loop;
              gain.gain.value = volume;
              source.connect(gain).connect(audio.master);
              source.onended = () = > {
                  if (!source.loop) delete audio.voices[voice];
              };
              entry.source = source;
              source.start();
          };
          if (!audio.clips[name]) {
              const data = HEAPU8.slice(bytes, bytes + size).buffer;
              audio.clips[name] = audio.context.decodeAudioData(data);
          }
          audio.clips[name].then(
              start, () = > { delete audio.voices[voice]; });
      });

EM_JS(void, AudioStop, (int voice), {
    const audio = Module['tintaAudio'];
    const entry = audio.voices[voice];
    if (!entry) return;
    entry.playing = false;
    if (entry.source) entry.source.stop();
    delete audio.voices[voice];
});

EM_JS(int, AudioIsPlaying, (int voice), { return Module['tintaAudio'].voices[voice] ? 1 : 0; });

EM_JS(void, AudioVolume, (float volume), {
    const audio = Module['tintaAudio'];
    if (audio.master) audio.master.gain.value = volume;
});

}  // namespace

WebAudioBackend::WebAudioBackend(const Resources& resources) : resources(resources) {
    AudioStart();
}

int WebAudioBackend::Play(const std::string& clipPath, bool loop, float volume) {
    const auto bytes = resources.LoadBytes(clipPath);
    if (!bytes || bytes->empty()) return -1;
    const int voice = nextVoice++;
    AudioPlay(clipPath.c_str(), bytes->data(), static_cast<int>(bytes->size()), voice, loop ? 1 : 0,
              std::clamp(volume, 0.0f, 1.0f));
    return voice;
}

void WebAudioBackend::Stop(int voice) {
    AudioStop(voice);
}

// A paused voice is not resumed by the app, only started anew: stopping it is the same to the ear.
void WebAudioBackend::Pause(int voice) {
    AudioStop(voice);
}

bool WebAudioBackend::IsPlaying(int voice) const {
    return AudioIsPlaying(voice) != 0;
}

void WebAudioBackend::SetMasterVolume(float volume) {
    master = std::clamp(volume, 0.0f, 1.0f);
    AudioVolume(master);
}

}  // namespace tinta
