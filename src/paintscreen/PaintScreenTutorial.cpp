// The tutorial's state on the paint screen: its stored steps, whether the buttons are live, and the
// step transitions that swipes, pen taps, the shade arrow and the long press raise.
#include <string>

#include "paintscreen/PaintScreen.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "shell/StoredKeys.h"

namespace tinta {

namespace {

void Hide(GameObject* object) {
    if (object) object->SetActive(false);
}

}  // namespace

void PaintScreen::ReadTutorialKeys() {
    Preferences& prefs = GetEngine().Prefs();
    for (int step = 1; step <= 6; ++step) korak[step] = prefs.HasKey(stored::KorakKey(step));
    if (korak[3]) watchedTutorial = true;
    if (prefs.HasKey(keys::ShowTutorial)) {
        watchedTutorial = true;
        return;
    }
    prefs.SetString(keys::ShowTutorial, keys::Marker);
    watchedTutorial = false;
    StartTutorialRoutine("TutorialFirstAnim");
}

bool PaintScreen::TutorialStepDone(int step) const {
    return step >= 1 && step <= 6 && korak[step];
}

void PaintScreen::SetTutorialStepDone(int step) {
    if (step < 1 || step > 6) return;
    korak[step] = true;
    HideTutorialText();
    GetEngine().Prefs().SetInt(stored::KorakKey(step), 1);
}

void PaintScreen::HideTutorialText() {
    Hide(TutorialText);
}

void PaintScreen::StartTutorialRoutine(const std::string& name) {
    // FIXME: the hint routines (TutorialFirstAnim … TutorialSixthAnim, TutorialCompleted) are not
    // built yet; until they are, the steps advance only through the gestures, without hints.
    (void)name;
}

void PaintScreen::StopTutorialRoutine(const std::string& name) {
    StopRoutine(name);
}

// Transitions

bool PaintScreen::TutorialHorizontalSwipe() {
    if (korak[1] && korak[2] && !korak[3]) {
        SetTutorialStepDone(3);
        watchedTutorial = true;
        StopTutorialRoutine("TutorialThirdAnim");
        Hide(TutorialSwipeLevoDesno);
        return true;
    }
    return watchedTutorial;
}

void PaintScreen::TutorialUpwardSwipe() {
    if (watchedTutorial && !korak[4]) {
        if (cetvrtaAnimacija) {
            SetTutorialStepDone(4);
            StopTutorialRoutine("TutorialForthAnim");
            Hide(TutorialSwipeGoreDole);
        }
        StartTutorialRoutine("TutorialFifthAnim");
    } else if (!korak[3]) {
        StopTutorialRoutine("TutorialThirdAnim");
        Hide(TutorialSwipeLevoDesno);
        StartTutorialRoutine("TutorialFifthAnim");
    }
}

void PaintScreen::TutorialDownward() {
    if (korak[1] && korak[2] && korak[3] && korak[4] && !korak[5]) {
        SetTutorialStepDone(5);
        StopTutorialRoutine("TutorialFifthAnim");
        StartTutorialRoutine("TutorialCompleted");
        Hide(TutorialSwipeDoleGore);
    } else if (!korak[3]) {
        HideTutorialText();
        StopTutorialRoutine("TutorialFifthAnim");
        Hide(TutorialSwipeDoleGore);
        StartTutorialRoutine("TutorialThirdAnim");
    } else if (!korak[4]) {
        HideTutorialText();
        StopTutorialRoutine("TutorialFifthAnim");
        cetvrtaAnimacija = false;
        Hide(TutorialSwipeDoleGore);
    }
}

void PaintScreen::TutorialPenTap() {
    cetvrtaAnimacija = true;
    StartTutorialRoutine("TutorialForthAnim");
}

void PaintScreen::TutorialLongPress() {
    if (korak[6]) return;
    SetTutorialStepDone(6);
    Hide(TutorialLongTap);
    StopTutorialRoutine("TutorialSixthAnim");
}

}  // namespace tinta
