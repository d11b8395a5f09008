// The whole app with the paint screen open on picture 0, on a data folder whose stored keys a test
// can prepare first; by default the tutorial has been watched, so the buttons are live.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "Require.h"
#include "core/ColorValue.h"
#include "core/ShellAppFixture.h"
#include "core/StoredKeys.h"
#include "paint/PaintControlLogic.h"
#include "paintscreen/PaintScreen.h"
#include "platform/Engine.h"
#include "platform/headless/RecordingAudioBackend.h"
#include "platform/io/Preferences.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta::testing {

inline bool PlayedClip(const RecordingAudioBackend& audio, const std::string& clip) {
    for (const auto& event : audio.Events())
        if (event.action == "play" && event.clip == clip) return true;
    return false;
}

class PaintScreenTest : public ShellAppTest {
protected:
    // Keys stored before the app starts.
    std::map<std::string, Preferences::Value> stored{{"showTutorial", std::string("sss")},
                                                     {"korak1", 1},
                                                     {"korak2", 1},
                                                     {"korak3", 1},
                                                     {"korak4", 1},
                                                     {"korak5", 1},
                                                     {"korak6", 1}};

    void StoreColor(const std::string& key, Color32 color) { stored[key] = EncodeColorValue(ToColor(color)); }

    // Starts the app and opens picture 0 on the paint screen, as the library does.
    void OpenPaintScreen(int width = 540, int height = 960) {
        {
            auto prefs = MakeSqlitePreferences(dataDir / PreferencesFileName);
            for (const auto& [key, value] : stored) {
                if (const int* number = std::get_if<int>(&value))
                    prefs->SetInt(key, *number);
                else
                    prefs->SetString(key, std::get<std::string>(value));
            }
        }
        StartApp(width, height);
        // The loading bar, then the main scene.
        for (int i = 0; i < 200 && !engine->Scenes().Find(ScreensControl::ObjectName); ++i) Steps("wait 0.1");
        screens = &Screens();
        screens->OpenImageFromLibrary();
        Steps("wait 0.5");
        paint = &Get<PaintScreen>("PaintScreen");
    }

    PaintScreen& Paint() const { return Require(paint, "the paint screen is not open"); }
    PaintControlLogic& Engine() const {
        return Require(Paint().paintControl, "the paint screen has no engine");
    }
    Preferences& Prefs() { return engine->Prefs(); }

    // The index of the look a pen shows, or -1.
    static int Look(const GameObject* pen) {
        const GameObject& body = PenBody(pen);
        for (int i = 0; i < body.ChildCount(); ++i)
            if (body.GetChild(i)->ActiveSelf()) return i;
        return -1;
    }
    static Color32 Tint(const GameObject* pen) {
        const GameObject& look = Require(PenBody(pen).GetChild(0), "pen has no looks");
        return ToColor32(RequireComponent<SpriteRenderer>(look).tint);
    }
    // The dot that shows its current look, or -1.
    int CurrentDot() const {
        const auto& dots = Paint().nav;
        for (int i = 0; i < static_cast<int>(dots.size()); ++i)
            if (Require(dots[i]->GetChild(1), "page dot without its current look").ActiveSelf()) return i;
        return -1;
    }
    int ShownDots() const {
        int shown = 0;
        for (GameObject* dot : Paint().nav) shown += dot->ActiveSelf();
        return shown;
    }
    // The screen point at the centre of the active object's collider, as "x y" for press and move.
    std::string Centre(const std::string& name) {
        GameObject& object = Active(name);
        const Camera& camera = Require(engine->CameraDrawing(object), "no camera draws \"" + name + "\"");
        const Vec3 at =
            camera.WorldToScreenPoint(RequireComponent<BoxCollider>(object).WorldBounds().Center());
        return std::to_string(at.x) + " " + std::to_string(at.y);
    }
    // A drag from the middle of the pens' row, in screen pixels.
    std::string Swipe(float dx, float dy) const {
        const float x = 270, y = 105;
        return "drag " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x + dx) + " " +
               std::to_string(y + dy) + " 0.2";
    }

    static const GameObject& PenBody(const GameObject* pen) {
        const GameObject& shown = Require(pen, "no pen");
        return Require(shown.GetChild(0), "pen \"" + shown.Name() + "\" has no body");
    }

    ScreensControl* screens = nullptr;
    PaintScreen* paint = nullptr;
};

}  // namespace tinta::testing
