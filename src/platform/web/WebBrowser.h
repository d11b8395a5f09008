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
// bytes null: the clip is read from /assets once it has been delivered.
void tinta_audio_play(const char* path, const uint8_t* bytes, int size, int voice, int loop, float volume);
void tinta_audio_stop(int voice);
int tinta_audio_is_playing(int voice);
void tinta_audio_volume(float volume);
// The assets fetched after the first screen (WebAssetDelivery.js): whether one is in /assets yet
// (1 also for a file not delivered later), a wish for one first, and the start of the fetching.
int tinta_asset_arrived(const char* path);
void tinta_asset_hurry(const char* path);
void tinta_assets_start();
// The user's data folder /data is kept in IndexedDB (app/web/BrowserStorage.js loads it back when
// the page starts); this writes what changed since the last time to the database. Called after each
// frame and when the page is hidden, so what the journal wrote is kept even if the tab closes next.
void tinta_persist();
}
