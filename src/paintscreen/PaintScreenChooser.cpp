// The mode chooser's opening and closing: six animators and three labels in timed stages.
#include "paintscreen/PaintScreen.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"

namespace tinta {

namespace {

// Animator1 … Animator6 sit at indices 0 … 5.
constexpr int FirstStage = 0, SecondStage = 1, MyPalleteStage = 2, ShadesStage = 3, ClosingStage = 4,
              StandardStage = 5;

// An empty animator slot is skipped, so the timed stages run on without it.
void SetFlag(Animator* animator, const char* flag, bool value) {
    if (animator) animator->SetBool(flag, value);
}

// The two flags are always written as opposites, so a stage never keeps the request of the other
// direction.
void ShowMode(Animator* animator, bool shown) {
    SetFlag(animator, "PokreniTrecuAnimaciju", shown);
    SetFlag(animator, "UgasiTrecuAnimaciju", !shown);
}

void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Stops the closing chain before opening, or its remaining stages would fold the modes away again.
void PaintScreen::FjaKojapokrecePrvuAnim() {
    SetFlag(animators[FirstStage], "OkiniPrvuAnimaciju", true);
    SetFlag(animators[FirstStage], "UgasiPrvuAnimaciju", false);
    for (const char* name : {"korSest", "korPet", "korCetiri", "kor5", "KorutinaZaDruguAnim"})
        StopRoutine(name);
    StartRoutine("KorutinaZaDruguAnim", KorutinaZaDruguAnim());
}

// All four opening routines are stopped, as several can be waiting at once: each starts the next
// stage before it waits to show its own label. One left running would show a label that the
// closing has already hidden.
void PaintScreen::pokreniSklanjanje() {
    for (const char* name :
         {"KorutinaZaDruguAnim", "KorutinaZaTreciAnim", "KorutinaZaCetvrtiAnim", "KorutinaZaPetiAnim"})
        StopRoutine(name);
    StartRoutine("korSest", korSest());
}

// Opening

Routine PaintScreen::KorutinaZaDruguAnim() {
    // Counted from the tap, the second stage starts after about 0.25 s, the modes follow at 0.35,
    // 0.45 and 0.55 s, and their labels at 0.85, 0.95 and 1.05 s.
    co_await Seconds(0.25);
    SetFlag(animators[SecondStage], "PokreniDruguAnimaciju", true);
    StopRoutine("KorutinaZaTreciAnim");
    StartRoutine("KorutinaZaTreciAnim", KorutinaZaTreciAnim());
}

Routine PaintScreen::KorutinaZaTreciAnim() {
    co_await Seconds(0.1);
    ShowMode(animators[MyPalleteStage], true);
    StopRoutine("KorutinaZaCetvrtiAnim");
    // Started before the wait for the label, so the stages overlap.
    StartRoutine("KorutinaZaCetvrtiAnim", KorutinaZaCetvrtiAnim());
    co_await Seconds(0.5);
    Show(myPaletteText, true);
}

Routine PaintScreen::KorutinaZaCetvrtiAnim() {
    co_await Seconds(0.1);
    ShowMode(animators[ShadesStage], true);
    StopRoutine("KorutinaZaPetiAnim");
    StartRoutine("KorutinaZaPetiAnim", KorutinaZaPetiAnim());
    co_await Seconds(0.5);
    Show(shadesText, true);
}

Routine PaintScreen::KorutinaZaPetiAnim() {
    co_await Seconds(0.1);
    ShowMode(animators[StandardStage], true);
    co_await Seconds(0.5);
    Show(standardText, true);
}

// Closing

Routine PaintScreen::korSest() {
    // Closing runs in reverse, one step every 0.1 s: Standard, Shades, My Pallete, then the
    // chooser itself at about 0.4 s. Each label goes together with its button, without the delay
    // used on opening.
    co_await Seconds(0.1);
    ShowMode(animators[StandardStage], false);
    Show(standardText, false);
    StopRoutine("korPet");
    StartRoutine("korPet", korPet());
}

Routine PaintScreen::korPet() {
    co_await Seconds(0.1);
    ShowMode(animators[ShadesStage], false);
    Show(shadesText, false);
    StopRoutine("korCetiri");
    StartRoutine("korCetiri", korCetiri());
}

Routine PaintScreen::korCetiri() {
    co_await Seconds(0.1);
    ShowMode(animators[MyPalleteStage], false);
    Show(myPaletteText, false);
    StopRoutine("kor5");
    StartRoutine("kor5", kor5());
}

Routine PaintScreen::kor5() {
    co_await Seconds(0.1);
    SetFlag(animators[ClosingStage], "UgasiPrvuAnimaciju", true);
    SetFlag(animators[FirstStage], "OkiniPrvuAnimaciju", false);
    // Navigation returns only at the end of the chain. If the chooser is opened again before that,
    // the chain is stopped and Navigation stays hidden.
    Show(Navigation, true);
}

}  // namespace tinta
