/*
 * Runs the first rate question: opening it, answering it and leaving it by the back key are each
 * logged, and an answer or the back key then closes the dialogs.
 */
#include "settings/RateDialog1.h"

#include "core/Communication.h"
#include "core/DialogsControl.h"
#include "core/ui/ButtonNames.h"

namespace tinta {

namespace {

// Without the bridge the event is dropped and the dialog works as before.
void Log(const char* event) {
    if (Communication::instanca) Communication::instanca->LogFlurryEvent(event);
}

}  // namespace

RateDialog1::RateDialog1()
    : TouchButtonComponent({.clickSound = ClickSound::IfNameIsButton,
                            .backKey = BackKeyRule::Always,
                            .marksDialogActive = true}) {
    // Makes a handler for one event. It keeps the pointer and not a copy of the text, so callers
    // must pass a string that outlives the dialog, such as a literal.
    auto closeWith = [this](const char* event) {
        return [this, event](const std::string&) {
            Log(event);
            if (dialogCon) dialogCon->TurnOffAllDialogs();
        };
    };
    AddButton(buttons::Close, NameTest::Contains, closeWith("Rate1Dialog:Close"));
    AddButton(LoveItButtonName, NameTest::Contains, [this](const std::string&) {
        Log("Rate1Dialog:GreenButton");
        if (!dialogCon) return;
        // The order matters: turning all dialogs off after the second step was enabled would close
        // it again.
        dialogCon->TurnOffAllDialogs();
        dialogCon->EnableDialog(dialogs::Rate2);
    });
    AddButton(LaterButtonName, NameTest::Contains, closeWith("Rate1Dialog:GrayButton"));
    AddButton(NoButtonName, NameTest::Contains, closeWith("Rate1Dialog:RedButton"));
}

void RateDialog1::OnEnable() {
    TouchButtonComponent::OnEnable();
    Log("Rate1Dialog:Upaljen");
}

void RateDialog1::BackAction() {
    // Logs the same event as the close button, so the log does not tell the two apart.
    Log("Rate1Dialog:Close");
    if (dialogCon) dialogCon->TurnOffAllDialogs();
}

}  // namespace tinta
