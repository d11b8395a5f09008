// The headless app on its main scene, with what the settings and prompt dialogs show and play.
#pragma once

#include <string_view>

#include "core/ShellAppFixture.h"
#include "platform/scene/GameObject.h"

namespace tinta::testing {

class SettingsAppTest : public ShellAppTest {
protected:
    static constexpr const char* MusicClip = "Sounds/music.wav";

    bool Shown(std::string_view name, SourceLocation where = SourceLocation::Current()) {
        return Object(name, where).ActiveInHierarchy();
    }
    int MusicPlays() { return PlaysOf(MusicClip); }
    bool MusicPlaying() {
        bool playing = false;
        for (const auto& e : audio->Events())
            if (e.clip == MusicClip) playing = e.action == "play";
        return playing;
    }
};

}  // namespace tinta::testing
