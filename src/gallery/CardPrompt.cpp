#include "gallery/CardPrompt.h"

#include "core/DialogsControl.h"
#include "platform/scene/GameObject.h"

namespace tinta {

CardPrompt::CardPrompt(AnswerNames names, std::function<void()> yes)
    : TouchButtonComponent({.clickSound = ClickSound::IfNameIsButton,
                            .backKey = BackKeyRule::Always,
                            .marksDialogActive = true}) {
    auto close = [this](const std::string&) { BackAction(); };
    AddButton(names.close, NameTest::Exact, close);
    AddButton(names.no, NameTest::Exact, close);
    AddButton(names.yes, NameTest::Exact, [yes = std::move(yes)](const std::string&) { yes(); });
}

// Held and let go here rather than as the card becomes active and inactive: a scene load takes the
// card down after the lists and the dialogs control may already be gone.
void CardPrompt::Show() {
    Object().SetActive(true);
    if (dialogCon) dialogCon->SetScrolling(false);
}

void CardPrompt::BackAction() {
    Object().SetActive(false);
    if (dialogCon) dialogCon->SetScrolling(true);
    Closed();
}

}  // namespace tinta
