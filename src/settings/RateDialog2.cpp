/*
 * Runs the rating prompt: the constructor registers one handler per button name, and each handler
 * logs its event and closes through dialogCon. Opening turns mainCam off and fills the prompt
 * text, and closing turns mainCam on again. Yes also opens the rating page and stores the
 * IzasaoRate marker, whose presence makes the settings dialog leave out its own rate button.
 * Close, No and the back action leave that marker as it was.
 */
#include "settings/RateDialog2.h"

#include "core/Communication.h"
#include "core/DialogsControl.h"
#include "core/StoredKeys.h"
#include "core/text/TextIds.h"
#include "core/text/xmlParser.h"
#include "core/ui/ButtonNames.h"
#include "platform/Engine.h"
#include "platform/io/Preferences.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {

namespace {

void Log(const char* event) {
    if (Communication::instanca) Communication::instanca->LogFlurryEvent(event);
}

}  // namespace

RateDialog2::RateDialog2()
    : TouchButtonComponent({.clickSound = ClickSound::IfNameIsButton,
                            .backKey = BackKeyRule::Always,
                            .marksDialogActive = true}) {
    AddButton(buttons::Close, NameTest::Contains, [this](const std::string&) {
        Log("Rate2Dialog:CloseButton");
        if (dialogCon) dialogCon->TurnOffAllDialogs();
    });
    AddButton(buttons::Yes, NameTest::Contains, [this](const std::string&) {
        Log("Rate2Dialog:YesButton");
        if (Communication::instanca) Communication::instanca->RateGame();
        GetEngine().Prefs().SetString(keys::IzasaoRate, keys::Marker);
        if (dialogCon) dialogCon->TurnOffAllDialogs();
    });
    AddButton(buttons::No, NameTest::Contains, [this](const std::string&) {
        Log("Rate2Dialog:NoButton");
        if (dialogCon) dialogCon->TurnOffAllDialogs();
    });
}

std::string RateDialog2::WithAppName(std::string text, const std::string& appName) {
    const std::string placeholder = AppNamePlaceholder;
    // With the text "Rate [appname]!" and the name "Ink", the match at 5 gives "Rate Ink!" and the
    // search resumes at 8. An empty name still ends the loop, since each pass shortens the text by
    // the placeholder's length.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
        text.replace(at, placeholder.size(), appName);
        at += appName.size();  // an app name that holds the placeholder is not replaced again
    }
    return text;
}

void RateDialog2::OnEnable() {
    if (mainCam) mainCam->SetActive(false);
    TouchButtonComponent::OnEnable();
    if (rateText && xmlParser_)
        rateText->text = WithAppName(xmlParser_->VratiMiTekst(ToIndex(TextId::RatePrompt)),
                                     xmlParser_->VratiMiTekst(ToIndex(TextId::AppName)));
    Log("Rate2Dialog:Upaljen");
}

void RateDialog2::OnDisable() {
    TouchButtonComponent::OnDisable();
    if (mainCam) mainCam->SetActive(true);
}

// Logs a different event from the close button's, so the two ways of closing can be told apart.
void RateDialog2::BackAction() {
    Log("Rate2Dialog:Close");
    if (dialogCon) dialogCon->TurnOffAllDialogs();
}

}  // namespace tinta
