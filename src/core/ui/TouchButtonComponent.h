// The touch-button pattern shared by every screen and dialog: each frame the back key, then a press
// remembers the object under the finger and starts its "buttonPressed" animation, and a release over
// an object of the same name clicks it. The click starts the music by the member's rule, plays the sound
// by its rule and runs the first registered button whose name test matches.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace tinta {

class Camera;
class DialogsControl;
class ScreensControl;
class SoundControl;

enum class NameTest { Exact, Contains };

enum class ClickSound {
    None,
    EveryClick,      // also for a click on empty space
    IfNameIsButton,  // when the name contains "Button"
    Own,             // the member plays its sounds itself
};

enum class BackKeyRule {
    None,
    Always,
    IfNoDialog,  // not while DialogsControl::dialogActive is set
};

enum class PressAnimation {
    All,
    None,
    ButtonsOnly,  // only names that contain "Button"
};

struct TouchButtonRules {
    ClickSound clickSound = ClickSound::IfNameIsButton;
    BackKeyRule backKey = BackKeyRule::Always;
    PressAnimation pressAnimation = PressAnimation::All;
    bool marksDialogActive = false;      // a dialog: sets DialogsControl::dialogActive while shown
    bool ignoreTouchesInDialog = false;  // press and release do nothing while a dialog is shown
    bool clickStartsMusic = false;       // a click on an object starts the music loop if it has stopped
    float maxTravelSquared = -1;         // world units² on the HUD camera's plane; < 0: any travel
    double maxPressSeconds = -1;         // release within this time of the press; < 0: any time
};

class TouchButtonComponent : public Component {
public:
    static constexpr float RayLength = 30;            // world units
    static constexpr float ScreenPointDepth = 4.71f;  // along the HUD camera's forward axis

    Camera* HudCamera = nullptr;
    std::string rez2dKamera;  // name under the finger when it went down
    std::string pom;          // name whose press animation runs
    SoundControl* soundCtrl = nullptr;
    DialogsControl* dialogCon = nullptr;
    ScreensControl* screenControl = nullptr;

    // The name of the first object hit under the screen position, or "".
    std::string RaycastFunct2DCamera(Vec2 position) const;
    void ButtonAnim(const std::string& name, bool release);
    // The music and the click sound by the member's rules, then the action of the first matching button.
    void ClickOn(const std::string& name);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    const TouchButtonRules& Rules() const { return rules; }

protected:
    explicit TouchButtonComponent(TouchButtonRules rules) : rules(rules) {}

    using ButtonAction = std::function<void(const std::string& name)>;
    // Buttons are tested in the order they were added; the first match wins.
    void AddButton(std::string text, NameTest test, ButtonAction action);

    virtual void BackAction() {}
    // A member's own condition for a click (the library: no picture being opened).
    virtual bool ClickAllowed() const { return true; }

private:
    struct Button {
        std::string text;
        NameTest test = NameTest::Exact;
        ButtonAction action;
    };
    void HandleBackKey();
    Vec3 HudPlanePoint(Vec2 screen) const;
    bool Animates(const std::string& name) const;

    TouchButtonRules rules;
    std::vector<Button> buttons;
    Vec3 pressPoint{};
    double pressTime = 0;
};

}  // namespace tinta
