// The whole app with the paint screen open on picture 0, on a data folder whose stored keys a test
// can prepare first; by default the tutorial has been watched, so the buttons are live.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "AppFixture.h"
#include "core/ColorValue.h"
#include "core/DialogsControl.h"
#include "core/ScreensControl.h"
#include "core/StoredKeys.h"
#include "paint/PaintControlLogic.h"
#include "paintscreen/PaintScreen.h"
#include "platform/Engine.h"
#include "platform/io/Preferences.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta::testing {

class PaintScreenTest : public AppTest {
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
        GameObject* control = nullptr;
        for (int i = 0; i < 200 && !control; ++i) {
            Steps("wait 0.1");
            control = engine->Scenes().Find(ScreensControl::ObjectName);
        }
        ASSERT_NE(control, nullptr);
        screens = control->GetComponent<ScreensControl>();
        screens->OpenImageFromLibrary();
        Steps("wait 0.5");
        GameObject* root = engine->Scenes().Find("PaintScreen");
        ASSERT_NE(root, nullptr);
        paint = root->GetComponent<PaintScreen>();
        ASSERT_NE(paint, nullptr);
    }

    PaintControlLogic& Engine() { return *paint->paintControl; }
    Preferences& Prefs() { return engine->Prefs(); }

    // The index of the look a pen shows, or -1.
    static int Look(const GameObject* pen) {
        const GameObject* body = pen->GetChild(0);
        for (int i = 0; i < body->ChildCount(); ++i)
            if (body->GetChild(i)->ActiveSelf()) return i;
        return -1;
    }
    static Color32 Tint(const GameObject* pen) {
        return ToColor32(pen->GetChild(0)->GetChild(0)->GetComponent<SpriteRenderer>()->tint);
    }
    // The dot that shows its current look, or -1.
    int CurrentDot() const {
        for (int i = 0; i < static_cast<int>(paint->nav.size()); ++i)
            if (paint->nav[i]->GetChild(1)->ActiveSelf()) return i;
        return -1;
    }
    int ShownDots() const {
        int shown = 0;
        for (GameObject* dot : paint->nav) shown += dot->ActiveSelf();
        return shown;
    }
    // A drag from the middle of the pens' row, in screen pixels.
    std::string Swipe(float dx, float dy) const {
        const float x = 270, y = 105;
        return "drag " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x + dx) + " " +
               std::to_string(y + dy) + " 0.2";
    }

    ScreensControl* screens = nullptr;
    PaintScreen* paint = nullptr;
};

}  // namespace tinta::testing
