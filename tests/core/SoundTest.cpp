/*
 * Drives the headless app by script steps and checks what reaches the audio backend and the host.
 * Sound counts as switched on while the MusicOn key exists in the preferences, so cases set or
 * delete that key directly. Playback is read from the event list of the fixture's audio, except in
 * the case that needs a clip still sounding, which installs a backend of its own. The host cases
 * send messages to the running app and look at the open dialog, the recorded host calls and the
 * quit request.
 */
#include <algorithm>

#include "ShellAppFixture.h"
#include "core/Communication.h"
#include "core/SoundControl.h"
#include "core/StoredKeys.h"
#include "platform/audio/Audio.h"

namespace tinta::testing {
namespace {

// Keeps every clip playing until it is stopped, so a second click can find the first still sounding.
class SustainingAudio final : public AudioBackend {
public:
    int Play(const std::string&, bool, float) override {
        // The voice number is the clip's position in the list. Entries are never removed, so an
        // earlier number stays valid after later plays: the first call returns 0, the second 1.
        playing.push_back(true);
        ++plays;
        return static_cast<int>(playing.size()) - 1;
    }
    void Stop(int voice) override { playing[voice] = false; }
    void Pause(int voice) override { playing[voice] = false; }
    bool IsPlaying(int voice) const override { return playing[voice]; }
    void SetMasterVolume(float) override {}
    float MasterVolume() const override { return 1; }
    std::vector<bool> playing;
    int plays = 0;
};

class Sound : public ShellAppTest {
protected:
    int Plays(const std::string& clip) {
        return static_cast<int>(
            std::count_if(audio->Events().begin(), audio->Events().end(),
                          [&](const auto& e) { return e.action == "play" && e.clip == clip; }));
    }
};

TEST_F(Sound, NothingPlaysUntilSoundIsSwitchedOn) {
    StartApp();
    ToMainScene();
    // The tap would click if sound were on, so the empty list covers both the scene's start and a
    // button.
    Steps("host LowMemoryDialog x\nwait 0.1\ntap OkButton");
    EXPECT_TRUE(audio->Events().empty());
}

TEST_F(Sound, MusicStartsWithTheMainSceneAndAReloadDoesNotRestartIt) {
    StartApp();
    // Set before the main scene comes up, because the music decides at that moment whether to
    // start.
    engine->Prefs().SetString(keys::MusicOn, keys::Marker);
    ToMainScene();
    EXPECT_EQ(Plays("Sounds/music.wav"), 1);
    Steps("host LowMemoryDialog x\nwait 0.1\ntap OkButton");
    EXPECT_EQ(Plays("Sounds/click.wav"), 1);
    // Two ways back to the main scene are tried, a direct reload and a trip through the loading
    // scene. The count stays 1 over both.
    ReloadMainScene();
    engine->Scenes().LoadScene(LoadingSceneIndex);
    Steps("wait 0.5");
    EXPECT_EQ(Plays("Sounds/music.wav"), 1);
}

TEST_F(Sound, AudioOffSilencesEverythingWithoutTouchingTheSetting) {
    StartApp();
    engine->Prefs().SetString(keys::MusicOn, keys::Marker);
    ToMainScene();
    Steps("host TurnAudioOFF x");
    EXPECT_EQ(audio->MasterVolume(), 0);
    EXPECT_TRUE(engine->Prefs().HasKey(keys::MusicOn));
    Steps("host TurnAudioOn x");
    EXPECT_EQ(audio->MasterVolume(), 1);
}

TEST_F(Sound, ClickDuringAPlayingClickIsIgnoredAndStoppingIgnoresTheSetting) {
    StartApp();
    ToMainScene();
    auto sustaining = std::make_shared<SustainingAudio>();
    engine->SetService<AudioBackend>(sustaining);
    SoundControl& sounds = Get<SoundControl>(SoundControl::ObjectName);
    sounds.PustiZvuk(clips::Click);
    EXPECT_EQ(sustaining->plays, 0);
    engine->Prefs().SetString(keys::MusicOn, keys::Marker);
    sounds.PustiZvuk(clips::Click);
    // The first click still sounds as voice 0, so this request must not reach the backend and the
    // count stays at 1.
    sounds.PustiZvuk(clips::Click);
    EXPECT_EQ(sustaining->plays, 1);
    // Sound is off again before the stop. If stopping obeyed the setting, a clip already sounding
    // could not be silenced.
    engine->Prefs().DeleteKey(keys::MusicOn);
    sounds.ZaustaviZvuk(clips::Click);
    EXPECT_FALSE(sounds.IsPlaying(clips::Click));
}

using HostBridge = Sound;

TEST_F(HostBridge, AdOverlayBlocksTheBackKeyUntilItCloses) {
    StartApp();
    ToMainScene();
    // The back key arrives while the overlay is reported as shown, so the dialog underneath must
    // stay open.
    Steps("host LowMemoryDialog x\nwait 0.1\nhost ChartboostPrikazan x\nkey back");
    EXPECT_EQ(Dialogs().ActiveDialog(), dialogs::LowMemory);
    Steps("host ChartboostSklonjen x\nkey back");
    EXPECT_EQ(Dialogs().ActiveDialog(), -1);
}

TEST_F(HostBridge, OperationsReachTheHost) {
    StartApp();
    runner->Frames(1);
    Steps("host Toastuj Saved to your gallery");
    EXPECT_EQ(host->calls.back(), "toast:Saved to your gallery");
    EXPECT_FALSE(Communication::instanca->IsAppInstalled("app.tinta.other"));
    host->online = true;
    EXPECT_TRUE(Communication::instanca->IsOnline());
    // RunStep is called directly because its false result is what is expected here.
    EXPECT_FALSE(runner->RunStep("host NoSuchMessage x"));
    Steps("host QuitFromApp x");
    EXPECT_TRUE(engine->QuitRequested());
}

}  // namespace
}  // namespace tinta::testing
