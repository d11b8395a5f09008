// The browser's functions the web backend calls, defined in JavaScript (WebLibrary.js).
#pragma once

#include <cstdint>

extern "C" {
void tinta_put_frame(const uint8_t* rgba, int width, int height);  // top-down RGBA rows
void tinta_show_toast(const char* text, double seconds);
void tinta_show_closed();
void tinta_open_link(const char* url);
char* tinta_language();  // malloc'ed; the caller frees it
int tinta_online();
void tinta_keep_awake(int on);
void tinta_download(const uint8_t* bytes, int size, const char* name);
void tinta_audio_start();
void tinta_audio_play(const char* path, const uint8_t* bytes, int size, int voice, int loop, float volume);
void tinta_audio_stop(int voice);
int tinta_audio_is_playing(int voice);
void tinta_audio_volume(float volume);
// The user's data folder /data is kept in IndexedDB (app/web/BrowserStorage.js loads it back when
// the page starts); this writes what changed since the last time to the database. Called after each
// frame and when the page is hidden, so what the journal wrote is kept even if the tab closes next.
void tinta_persist();
}
