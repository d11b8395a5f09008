// The paint tutorial: its stored steps, whether the buttons are live, the hint routines with their
// captions, and the step transitions that swipes, pen taps, the shade arrow and the long press raise.
#include <string>

#include "core/DialogsControl.h"
#include "core/KonstanteZaMenjanje.h"
#include "core/StoredKeys.h"
#include "core/text/PointerWording.h"
#include "core/text/TextIds.h"
#include "core/text/xmlParser.h"
#include "core/ui/TutorialHint.h"
#include "paintscreen/PaintScreen.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {

namespace {

constexpr double FirstHintDelay = 1.2;  // seconds before a step's hint first shows
constexpr double HintPause = 3;         // seconds between two showings of a hint
constexpr double HintShowing = 2;       // seconds a repeated hint stays

const char* StepRoutineName(int step) {
    static constexpr const char* Names[] = {"",
                                            "TutorialFirstAnim",
                                            "TutorialSecondAnim",
                                            "TutorialThirdAnim",
                                            "TutorialForthAnim",
                                            "TutorialFifthAnim",
                                            "TutorialSixthAnim"};
    return step >= 1 && step <= 6 ? Names[step] : "";
}

void Hide(GameObject* object) {
    if (object) object->SetActive(false);
}

void Show(GameObject* object) {
    if (object) object->SetActive(true);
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
    using Step = Routine (PaintScreen::*)();
    struct Entry {
        const char* name;
        Step routine;
    };
    static constexpr Entry Routines[] = {
        {"TutorialFirstAnim", &PaintScreen::TutorialFirstAnim},
        {"TutorialSecondAnim", &PaintScreen::TutorialSecondAnim},
        {"TutorialThirdAnim", &PaintScreen::TutorialThirdAnim},
        {"TutorialForthAnim", &PaintScreen::TutorialForthAnim},
        {"TutorialFifthAnim", &PaintScreen::TutorialFifthAnim},
        {"TutorialSixthAnim", &PaintScreen::TutorialSixthAnim},
        {"TutorialCompleted", &PaintScreen::TutorialCompleted},
    };
    for (const Entry& entry : Routines)
        if (name == entry.name) StartRoutine(name, (this->*entry.routine)());
}

void PaintScreen::StopTutorialRoutine(const std::string& name) {
    StopRoutine(name);
}

void PaintScreen::ShowCaption(TextId touchWording) {
    if (!TutorialText) return;
    // Chosen at each showing, so a first touch on a screen that had only seen the mouse is answered.
    const TextId id = ForPointer(touchWording, GetInput().MouseOnly());
    if (TutorialTextMesh && xml) {
        TutorialTextMesh->text = xml->VratiMiTekst(static_cast<int>(id));
        const float size = xml->VratiMiVelicinu(static_cast<int>(id));
        TutorialTextMesh->Object().SetLocalScale({size, size, size});
    }
    Show(TutorialText);
}

void PaintScreen::EndTutorialDisplay() {
    // The routines that would hide these end with the screen; left on, a hint would stay forever.
    for (GameObject* hint : {TutorialTap, TutorialPinch, TutorialSwipeLevoDesno, TutorialSwipeGoreDole,
                             TutorialSwipeDoleGore, TutorialLongTap, tutCompleted})
        Hide(hint);
    HideTutorialText();
    Show(tutInfo);
    StopRoutine("TutorialCompleted");
}

// Step routines

Routine PaintScreen::TutorialFirstAnim() {
    co_await Seconds(FirstHintDelay);
    Show(TutorialTap);
    ShowCaption(TextId::TutorialTap);
    co_await Seconds(2);
    co_await RepeatHint(TutorialTap, 1);
}

Routine PaintScreen::TutorialSecondAnim() {
    Hide(TutorialTap);
    co_await Seconds(FirstHintDelay);
    Show(TutorialPinch);
    ShowCaption(TextId::TutorialPinch);
    co_await Seconds(3);
    co_await RepeatHint(TutorialPinch, 2);
}

Routine PaintScreen::RepeatHint(GameObject* hint, int step) {
    while (true) {
        Hide(hint);
        if (korak[step]) co_return;
        co_await Seconds(HintPause);
        Show(hint);
        co_await Seconds(HintShowing);
    }
}

Routine PaintScreen::TutorialThirdAnim() {
    return GuidedHint(3, TutorialPinch, FirstHintDelay, TutorialSwipeLevoDesno,
                      TextId::TutorialSwipeSideways);
}

Routine PaintScreen::TutorialForthAnim() {
    return GuidedHint(4, TutorialSwipeLevoDesno, FirstHintDelay, TutorialSwipeGoreDole,
                      TextId::TutorialSwipeUp);
}

Routine PaintScreen::TutorialFifthAnim() {
    // Longer: the panel is still rising when this starts.
    return GuidedHint(5, TutorialSwipeGoreDole, 3.2, TutorialSwipeDoleGore, TextId::TutorialSwipeDown);
}

Routine PaintScreen::TutorialSixthAnim() {
    return GuidedHint(6, TutorialSwipeDoleGore, FirstHintDelay, TutorialLongTap, TextId::TutorialHoldUndo);
}

// Four showings of the hint, then the step counts as learnt even if the gesture never came.
Routine PaintScreen::GuidedHint(int step, GameObject* previous, double delay, GameObject* hint,
                                TextId caption) {
    Hide(previous);
    co_await Seconds(delay);
    Show(hint);
    ShowCaption(caption);
    co_await Seconds(3);
    for (int showing = 0; showing < 3; ++showing) {
        Hide(hint);
        if (korak[step]) co_return;
        co_await Seconds(HintPause);
        Show(hint);
        co_await Seconds(HintShowing);
    }
    Hide(hint);
    co_await Seconds(HintShowing);
    CompleteGuidedStep(step, hint);
}

void PaintScreen::CompleteGuidedStep(int step, GameObject* hint) {
    SetTutorialStepDone(step);
    if (step == 3) {
        watchedTutorial = true;
        Hide(hint);
    } else if (step == 4) {
        cetvrtaAnimacija = false;
    } else if (step == 5 && FirstStepsDone(5)) {
        StartTutorialRoutine("TutorialCompleted");
    }
    StopTutorialRoutine(StepRoutineName(step));
}

Routine PaintScreen::TutorialCompleted() {
    Hide(tutInfo);
    co_await Seconds(2);
    Show(tutCompleted);
    ShowCaption(TextId::TutorialCompleted);
    co_await Seconds(3);
    HideTutorialText();
    Show(tutInfo);
    Hide(tutCompleted);
    StopTutorialRoutine("TutorialCompleted");
}

bool PaintScreen::FirstStepsDone(int count) const {
    for (int step = 1; step <= count; ++step)
        if (!korak[step]) return false;
    return true;
}

// Clicks the waiting step cannot take

int PaintScreen::WaitingTutorialStep() const {
    // Only the first three steps hold the buttons and the picture back; later steps leave clicks live.
    if (watchedTutorial) return 0;
    for (int step = 1; step <= 3; ++step)
        if (!korak[step]) return step;
    return 0;
}

void PaintScreen::NoteTutorialPress() {
    // A click on a dialog belongs to the dialog.
    pressedInStep = DialogsControl::dialogActive ? 0 : WaitingTutorialStep();
}

void PaintScreen::NoteTutorialRelease(Vec2 travel) {
    const float still = KonstanteZaMenjanje::StatickaGranicaPomeraja;
    // A drag is a gesture of its own (a swipe, a pan), not a click.
    strayClickStep = travel.x * travel.x + travel.y * travel.y < still * still ? pressedInStep : 0;
    pressedInStep = 0;
}

void PaintScreen::AnswerStrayClick() {
    // Judged a frame after the release: the engine may still have taken it as the fill of step 1.
    const int step = strayClickStep;
    strayClickStep = 0;
    if (step == 0 || korak[step] || step != WaitingTutorialStep()) return;
    static constexpr TextId Captions[] = {TextId::TutorialTap, TextId::TutorialPinch,
                                          TextId::TutorialSwipeSideways};
    GameObject* hints[] = {TutorialTap, TutorialPinch, TutorialSwipeLevoDesno};
    GameObject* hint = hints[step - 1];
    if (!hint) return;
    Show(hint);
    if (auto* motion = hint->GetComponent<TutorialHint>()) motion->Pulse();
    ShowCaption(Captions[step - 1]);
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
    if (FirstStepsDone(4) && !korak[5]) {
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
