#include "gallery/HowToPlayScreen.h"

#include <algorithm>
#include <cmath>

#include "core/DialogsControl.h"
#include "core/KonstanteZaMenjanje.h"
#include "core/ScreensControl.h"
#include "core/text/PointerWording.h"
#include "core/text/TextIds.h"
#include "core/text/xmlParser.h"
#include "core/ui/ButtonNames.h"
#include "core/ui/CornerFit.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {

namespace {

// A sideways drag of this share of the screen's width turns the page, as on the paint screen's strip.
constexpr float PageSwipeShare = 0.2f;

}  // namespace

HowToPlayScreen::HowToPlayScreen()
    : TouchButtonComponent({.clickSound = ClickSound::IfNameIsButton, .backKey = BackKeyRule::IfNoDialog}) {
    AddButton(buttons::Back, NameTest::Exact, [this](const std::string&) { BackAction(); });
    AddButton(NextButtonName, NameTest::Exact, [this](const std::string&) {
        if (page + 1 >= static_cast<int>(pages.size()))
            BackAction();
        else
            Turn(1);
    });
    AddButton(PreviousButtonName, NameTest::Exact, [this](const std::string&) { Turn(-1); });
}

void HowToPlayScreen::OnEnable() {
    TouchButtonComponent::OnEnable();
    if (HudCamera) FitCornersAndPin(*HudCamera, corners, backButton);
    ShowPage(0);
}

void HowToPlayScreen::Update() {
    TouchButtonComponent::Update();
    if (!IsActiveAndEnabled() || DialogsControl::dialogActive) return;
    Input& input = GetInput();
    if (input.GetKeyUp("left")) Turn(-1);
    if (input.GetKeyUp("right")) Turn(1);
    if (input.GetMouseButtonDown(0)) pressX = input.MousePosition().x;
    if (input.GetMouseButtonUp(0)) {
        const float dx = input.MousePosition().x - pressX;
        if (std::fabs(dx) > PageSwipeShare * static_cast<float>(GetEngine().ScreenWidth()))
            Turn(dx < 0 ? 1 : -1);  // the page follows the finger: a drag to the left brings the next
    }
}

void HowToPlayScreen::Turn(int step) {
    const int next = page + step;
    if (next >= 0 && next < static_cast<int>(pages.size())) ShowPage(next);
}

void HowToPlayScreen::ShowPage(int index) {
    if (pages.empty()) return;
    page = std::clamp(index, 0, static_cast<int>(pages.size()) - 1);
    const bool mouse = GetInput().MouseOnly();
    const auto text = [this](TextId id) { return xml ? xml->VratiMiTekst(static_cast<int>(id)) : ""; };
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        const Page& p = pages[i];
        if (p.root) p.root->SetActive(i == page);
        if (i != page) continue;
        if (p.touchHint) p.touchHint->SetActive(!mouse);
        if (p.mouseHint) p.mouseHint->SetActive(mouse);
        if (p.text) p.text->text = text(ForPointer(p.tip, mouse));
    }
    for (int i = 0; i < static_cast<int>(dots.size()); ++i) {
        if (!dots[i] || dots[i]->ChildCount() < 2) continue;
        dots[i]->GetChild(0)->SetActive(i == page);
        dots[i]->GetChild(1)->SetActive(i != page);
    }
    const bool last = page + 1 == static_cast<int>(pages.size());
    if (title) title->text = text(TextId::TutorialLabel);
    if (nextLabel) nextLabel->text = text(last ? TextId::GotIt : TextId::NextLabel);
    if (previousLabel) previousLabel->text = text(TextId::PreviousLabel);
    if (previousButton) previousButton->SetActive(page > 0);
    GetEngine().MarkChanged();
}

void HowToPlayScreen::BackAction() {
    if (screenControl) screenControl->EnableLastScreen();
    if (dialogCon) dialogCon->EnableDialog(dialogs::Settings);
}

}  // namespace tinta
