#include "gallery/CardPrompt.h"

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

void CardPrompt::Show() {
    Object().SetActive(true);
}

void CardPrompt::BackAction() {
    Object().SetActive(false);
    Closed();
}

}  // namespace tinta
