#include "core/DialogsControl.h"

#include "core/PaintScreenLayout.h"
#include "core/ProcessValues.h"
#include "core/ScreensControl.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ScrollView.h"

namespace tinta {

namespace {

const ProcessValues::Registration registration{{"dialogActive", DialogsControl::dialogActive}};

}  // namespace

void DialogsControl::DeactivateAll() {
    for (GameObject* dialog : dialogs)
        if (dialog) dialog->SetActive(false);
}

void DialogsControl::SetScrolling(bool enabled) {
    for (ScrollView* list : rectScrol)
        if (list) list->scrollEnabled = enabled;
}

void DialogsControl::EnableDialog(int index) {
    DeactivateAll();
    SetScrolling(false);
    if (IsPersistent(index)) lastOpened = index;
    if (index >= 0 && index < dialogs::Count && dialogs[index]) dialogs[index]->SetActive(true);
}

void DialogsControl::EnableLastDialog() {
    DeactivateAll();
    SetScrolling(false);
    if (lastOpened >= 0 && lastOpened < dialogs::Count && dialogs[lastOpened])
        dialogs[lastOpened]->SetActive(true);
}

void DialogsControl::TurnOffAllDialogs() {
    DeactivateAll();
    SetScrolling(true);
    if (screenControl && screenControl->lastOpened == screens::Paint && paintScreen)
        paintScreen->UpaliIPodesiBaner();
}

// The low-memory notice rather than index 6: the colour picker would answer a memory warning with
// an unrelated colour wheel whose back key may even reload the scene.
void DialogsControl::LowMemoryDialog(const std::string&) {
    EnableDialog(dialogs::LowMemory);
}

int DialogsControl::ActiveDialog() const {
    for (int i = 0; i < dialogs::Count; ++i)
        if (dialogs[i] && dialogs[i]->ActiveSelf()) return i;
    return -1;
}

void DialogsControl::Start() {
    StartRoutine("DialogsSetUp", DialogsSetUp());
}

Routine DialogsControl::DialogsSetUp() {
    co_await Seconds(0.2);
    // A dialog shown at the scene's start (the continue-progress question of the next picture) keeps
    // its flag; only a flag left over from the previous scene is cleared.
    if (ActiveDialog() < 0) dialogActive = false;
}

bool DialogsControl::OnMessage(std::string_view method, std::string_view argument) {
    if (method != "LowMemoryDialog") return false;
    LowMemoryDialog(std::string(argument));
    return true;
}

}  // namespace tinta
