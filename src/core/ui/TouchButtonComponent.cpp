/*
 * Turns touches and the back key into actions for a screen or dialog, as its rules allow. A press
 * stores the name under the finger, the point and the time; the release casts a second ray and is
 * a click when the names agree and the travel and time limits hold. ClickOn then plays the sounds
 * and runs the action of the first matching button. DialogsControl::dialogActive is shared by all
 * such components and lets an open dialog hold back those below it.
 */
#include "core/ui/TouchButtonComponent.h"

#include "core/Communication.h"
#include "core/DialogsControl.h"
#include "core/SoundControl.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace tinta {

namespace {

bool Contains(const std::string& name, const std::string& text) {
    return name.find(text) != std::string::npos;
}

}  // namespace

void TouchButtonComponent::AddButton(std::string text, NameTest test, ButtonAction action) {
    buttons.push_back({std::move(text), test, std::move(action)});
}

std::string TouchButtonComponent::RaycastFunct2DCamera(Vec2 position) const {
    if (!HudCamera || HudCamera->BesideView(position)) return {};
    const auto hit = GetEngine().GetPhysics().Raycast(HudCamera->ScreenPointToRay(position), RayLength);
    // An empty name stands for no hit, and also for no camera or a point beside its view.
    return hit && hit->object ? hit->object->Name() : std::string();
}

bool TouchButtonComponent::Animates(const std::string& name) const {
    switch (rules.pressAnimation) {
        case PressAnimation::None:
            return false;
        case PressAnimation::ButtonsOnly:
            return Contains(name, "Button");
        case PressAnimation::All:
            return true;
    }
    return true;
}

void TouchButtonComponent::ButtonAnim(const std::string& name, bool release) {
    const std::string target = release ? pom : name;
    // pom keeps the name of the last animated press. The release works on pom and ignores name, so
    // a button springs back even when the finger lifts elsewhere.
    if (!release) pom = name;
    if (target.empty()) return;
    GameObject* object = Find(target);
    // A click that hid its own screen leaves the button inactive; its press still has to end, or it
    // would show pressed the next time the screen opens.
    if (!object && release) object = Object().FindDescendant(target);
    if (!object) return;
    if (auto* animator = object->GetComponent<Animator>()) animator->SetBool("buttonPressed", !release);
}

void TouchButtonComponent::ClickOn(const std::string& name) {
    if (rules.clickStartsMusic && !name.empty() && soundCtrl && !soundCtrl->IsPlaying(clips::Music))
        soundCtrl->PustiLoop(clips::Music);
    const bool sound = rules.clickSound == ClickSound::EveryClick ||
                       (rules.clickSound == ClickSound::IfNameIsButton && Contains(name, "Button"));
    if (sound && soundCtrl) soundCtrl->PustiZvuk(clips::Click);
    // The first match wins and ends the search, so a specific name must be added before a broader
    // one that it contains.
    for (const Button& button : buttons) {
        const bool match = button.test == NameTest::Exact ? name == button.text : Contains(name, button.text);
        if (!match) continue;
        button.action(name);
        return;
    }
}

void TouchButtonComponent::OnEnable() {
    soundCtrl = SoundControl::Find(*this);
    if (rules.marksDialogActive) DialogsControl::dialogActive = true;
}

void TouchButtonComponent::OnDisable() {
    if (rules.marksDialogActive) DialogsControl::dialogActive = false;
}

Vec3 TouchButtonComponent::HudPlanePoint(Vec2 screen) const {
    if (!HudCamera) return {};
    return HudCamera->ScreenToWorldPoint({screen.x, screen.y, ScreenPointDepth});
}

void TouchButtonComponent::HandleBackKey() {
    if (!GetInput().BackKeyUp() || rules.backKey == BackKeyRule::None) return;
    // While this flag is set, the key is used up here and does not reach BackAction.
    if (Communication::Chartboost) {
        if (Communication::instanca) Communication::instanca->TurnOffChartboost();
        return;
    }
    if (rules.backKey == BackKeyRule::IfNoDialog && DialogsControl::dialogActive) return;
    BackAction();
}

void TouchButtonComponent::Update() {
    HandleBackKey();
    // The back action may have hidden this member.
    if (!IsActiveAndEnabled()) return;
    Input& input = GetInput();
    const bool down = input.GetMouseButtonDown(0);
    // A frame that reports both counts as a press.
    const bool up = !down && input.GetMouseButtonUp(0);
    if (!down && !up) return;
    if (rules.ignoreTouchesInDialog && DialogsControl::dialogActive) return;
    const Vec2 position = input.MousePosition();
    if (down) {
        rez2dKamera = RaycastFunct2DCamera(position);
        pressPoint = HudPlanePoint(position);
        pressTime = Time().time;
        if (Animates(rez2dKamera)) ButtonAnim(rez2dKamera, false);
        return;
    }
    const std::string name = RaycastFunct2DCamera(position);
    // Two empty names are equal too, so a tap on nothing can reach ClickOn with an empty name;
    // that is why the music there tests for it.
    bool click = name == rez2dKamera && ClickAllowed();
    if (click && rules.maxTravelSquared >= 0) {
        const Vec3 travel = HudPlanePoint(position) - pressPoint;
        // Compared as squares, which saves the root: a limit of 0.04 allows less than 0.2 world
        // units. A negative limit turns the test off.
        click = travel.x * travel.x + travel.y * travel.y < rules.maxTravelSquared;
    }
    if (click && rules.maxPressSeconds >= 0) click = Time().time - pressTime <= rules.maxPressSeconds;
    if (click) ClickOn(name);
    // Runs after the action and for a failed click too, so the press animation ends either way.
    if (rules.pressAnimation != PressAnimation::None) ButtonAnim(name, true);
}

}  // namespace tinta
