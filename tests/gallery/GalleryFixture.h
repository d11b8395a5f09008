// The headless app opened on its library, with the gallery screens' components at hand and helpers
// that lay out saved progress and finished works the way the painting and filters screens write them.
#pragma once

#include <string>

#include "Require.h"
#include "TestImages.h"
#include "core/ShellAppFixture.h"
#include "core/StoredKeys.h"
#include "gallery/LibraryScreen.h"
#include "gallery/MyWorksScreen.h"
#include "platform/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace tinta::testing {

class GalleryTest : public ShellAppTest {
protected:
    static constexpr double LoadingSeconds = 6.5;  // first scene's loading bar, then the main scene

    void OpenApp(int width = 540, int height = 960) {
        StartApp(width, height);
        Steps("wait " + std::to_string(LoadingSeconds));
        ASSERT_EQ(Screens().ActiveScreen(), screens::Library);
    }

    LibraryScreen& Library() const { return ScreenComponent<LibraryScreen>(screens::Library); }
    MyWorksScreen& MyWorks() const { return ScreenComponent<MyWorksScreen>(screens::MyWorks); }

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
        const Vec3 p = Require(Library().HudCamera, "the library has no HUD camera")
                           .WorldToScreenPoint(object.WorldPosition());
        return {p.x, p.y};
    }
};

}  // namespace tinta::testing
