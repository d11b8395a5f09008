// The headless app opened on its library, with the gallery screens' components at hand and helpers
// that lay out saved progress and finished works the way the painting and filters screens write them.
#pragma once

#include <string>
#include <vector>

#include "AppFixture.h"
#include "core/DialogsControl.h"
#include "core/ScreensControl.h"
#include "core/StoredKeys.h"
#include "gallery/LibraryScreen.h"
#include "gallery/MyWorksScreen.h"
#include "platform/Engine.h"
#include "platform/io/Png.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace tinta::testing {

class GalleryTest : public AppTest {
protected:
    static constexpr double LoadingSeconds = 6.5;  // first scene's loading bar, then the main scene

    void OpenApp(int width = 540, int height = 960) {
        StartApp(width, height);
        Steps("wait " + std::to_string(LoadingSeconds));
        ASSERT_EQ(Screens().ActiveScreen(), screens::Library);
    }

    ScreensControl& Screens() const {
        return *engine->Scenes().Find(ScreensControl::ObjectName)->GetComponent<ScreensControl>();
    }
    DialogsControl& Dialogs() const {
        return *engine->Scenes().Find(DialogsControl::ObjectName)->GetComponent<DialogsControl>();
    }
    LibraryScreen& Library() const {
        return *Screens().screens[screens::Library]->GetComponent<LibraryScreen>();
    }
    MyWorksScreen& MyWorks() const {
        return *Screens().screens[screens::MyWorks]->GetComponent<MyWorksScreen>();
    }

    // A square PNG of one colour.
    static std::vector<uint8_t> SolidPng(Color32 colour, int edge = 64) {
        std::vector<uint8_t> rgba;
        for (int i = 0; i < edge * edge; ++i)
            rgba.insert(rgba.end(), {colour.r, colour.g, colour.b, colour.a});
        return EncodePng(edge, edge, 4, rgba);
    }
    void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
        const std::string folder = path.substr(0, path.find_last_of('/'));
        engine->Data().CreateFolder(folder);
        ASSERT_TRUE(engine->Data().Write(path, bytes)) << path;
    }
    void SaveProgress(int picture, Color32 colour = {220, 40, 40, 255}) {
        WriteFile(stored::ProgressPath(engine->Data(), picture), SolidPng(colour));
        engine->Prefs().SetString(stored::ProgressKey(picture), keys::Marker);
        engine->Prefs().SetString(stored::FinishedTexKey(picture), keys::Marker);
    }
    // Work k of picture N as finishing and the filters screen leave it.
    void SaveWork(int picture, int work) {
        WriteFile(stored::FinishedPath(engine->Data(), picture, work), SolidPng({60, 160, 230, 255}));
        WriteFile(stored::FinishedForLoadingPath(engine->Data(), picture, work),
                  SolidPng({60, 160, 230, 255}));
    }

    // Where the HUD camera shows an object, in screen pixels.
    Vec2 ScreenPointOf(const GameObject& object) const {
        const Vec3 p = Library().HudCamera->WorldToScreenPoint(object.WorldPosition());
        return {p.x, p.y};
    }
    static std::string At(Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

    int PlaysOf(const std::string& clip) const {
        int plays = 0;
        for (const auto& event : audio->Events())
            if (event.action == "play" && event.clip == clip) ++plays;
        return plays;
    }
};

}  // namespace tinta::testing
