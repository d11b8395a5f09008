// The headless app on its main scene, with lookups of scene objects whether shown or hidden.
#pragma once

#include <string_view>

#include "core/ShellAppFixture.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"

namespace tinta::testing {

class SettingsAppTest : public ShellAppTest {
protected:
    GameObject& Object(std::string_view name) {
        for (const auto& root : engine->Scenes().Roots()) {
            if (root->Name() == name) return *root;
            if (GameObject* found = root->FindDescendant(name)) return *found;
        }
        ADD_FAILURE() << "no object " << name;
        return *engine->Scenes().Roots().front();
    }
    bool Shown(std::string_view name) { return Object(name).ActiveInHierarchy(); }
    int MusicPlays() {
        int plays = 0;
        for (const auto& e : audio->Events()) plays += e.action == "play" && e.clip == "Sounds/music.wav";
        return plays;
    }
    bool MusicPlaying() {
        bool playing = false;
        for (const auto& e : audio->Events())
            if (e.clip == "Sounds/music.wav") playing = e.action == "play";
        return playing;
    }
};

}  // namespace tinta::testing
