// The headless app with handles on the shell's switchers and its screens, lookups of scene objects by
// name and a writer of data-folder files, for scenario tests. A lookup that finds nothing fails the
// test at the caller's line, naming what it looked for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "AppFixture.h"
#include "Require.h"
#include "core/DialogsControl.h"
#include "core/ScreensControl.h"
#include "core/ui/DialogParts.h"
#include "platform/scene/GameObject.h"
#include "scenes/Scenes.h"

namespace tinta::testing {

class ShellAppTest : public AppTest {
protected:
    // Runs frames until the main scene is up (the loading bar takes about five seconds).
    void ToMainScene() {
        for (int i = 0; i < 60 * 10 && engine->Scenes().ActiveSceneIndex() != MainSceneIndex; ++i)
            runner->Frames(1);
        ASSERT_EQ(engine->Scenes().ActiveSceneIndex(), MainSceneIndex);
        runner->Frames(1);  // the switchers have run their Start
    }
    void ReloadMainScene() {
        engine->Scenes().ReloadActiveScene();
        runner->Frames(2);
    }

    // Scene objects
    // The first active object of that name, as a tap finds it.
    GameObject& Active(std::string_view name, SourceLocation where = SourceLocation::Current()) const {
        return Require(engine->Scenes().Find(name), "no active object \"" + std::string(name) + "\"", where);
    }
    // The object of that name, shown or hidden.
    GameObject& Object(std::string_view name, SourceLocation where = SourceLocation::Current()) const {
        return Require(FindInScene(*engine, name), "no object \"" + std::string(name) + "\" in the scene",
                       where);
    }
    // A component of the active object of that name.
    template <class T>
    T& Get(std::string_view name, SourceLocation where = SourceLocation::Current()) const {
        return RequireComponent<T>(Active(name, where), where);
    }
    // A component of the object of that name, shown or hidden.
    template <class T>
    T& Component(std::string_view name, SourceLocation where = SourceLocation::Current()) const {
        return RequireComponent<T>(Object(name, where), where);
    }

    // The shell
    ScreensControl& Screens() const { return Get<ScreensControl>(ScreensControl::ObjectName); }
    DialogsControl& Dialogs() const { return Get<DialogsControl>(DialogsControl::ObjectName); }
    // The component of one of the screens control's screens (screens::Library …).
    template <class T>
    T& ScreenComponent(int screen) const {
        const auto& all = Screens().screens;
        GameObject* object = screen >= 0 && screen < static_cast<int>(all.size()) ? all[screen] : nullptr;
        return RequireComponent<T>(
            Require(object, "screen " + std::to_string(screen) + " is empty or destroyed"));
    }

    // A screen point as the script steps take it ("press " + At(p)).
    static std::string At(Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

    int PlaysOf(const std::string& clip) const {
        int plays = 0;
        for (const auto& event : audio->Events()) plays += event.action == "play" && event.clip == clip;
        return plays;
    }

    // A file of the data folder, written after creating its folder.
    void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
        engine->Data().CreateFolder(path.substr(0, path.find_last_of('/')));
        ASSERT_TRUE(engine->Data().Write(path, bytes)) << path;
    }
};

}  // namespace tinta::testing
