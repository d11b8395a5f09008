/*
 * Runs a paged help screen: it shows one page at a time, keeps the dots, labels and buttons in
 * step with it, and leaves through the screen and dialog controls. Enabling the screen fits the
 * corners, sets the layout to the reading direction and returns to the first page. Button clicks,
 * arrow keys and sideways drags then go through Turn, which checks the range and hands over to
 * ShowPage. The page index and the mirrored flag are the state these paths share.
 */
#include "gallery/HowToPlayScreen.h"

#include <algorithm>
#include <cmath>

#include "core/DialogsControl.h"
#include "core/KonstanteZaMenjanje.h"
#include "core/ScreensControl.h"
#include "core/text/CurrentLanguage.h"
#include "core/text/LanguageList.h"
#include "core/text/PointerWording.h"
#include "core/text/TextIds.h"
#include "core/text/xmlParser.h"
#include "core/ui/ButtonNames.h"
#include "core/ui/CornerFit.h"
#include "core/ui/ScenePrefabs.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {

namespace {

// A sideways drag of this share of the layout's width turns the page, as on the paint screen's strip.
constexpr float PageSwipeShare = 0.2f;

// Across the middle of the HUD world, where the builder centres the buttons and dots.
void Mirror(GameObject* object) {
    if (!object) return;
    const Vec3 p = object->WorldPosition();
    // Reflects about the centre: with the centre at c, an object at c + 1.3 goes to c - 1.3. A
    // second call puts it back, so callers must track whether it is mirrored already.
    object->SetWorldPosition({2 * HudCentreX - p.x, p.y, p.z});
}

}  // namespace

HowToPlayScreen::HowToPlayScreen()
    : TouchButtonComponent({.clickSound = ClickSound::IfNameIsButton, .backKey = BackKeyRule::IfNoDialog}) {
    AddButton(buttons::Back, NameTest::Exact, [this](const std::string&) { BackAction(); });
    AddButton(NextButtonName, NameTest::Exact, [this](const std::string&) {
        // On the last page this button leaves the screen, where Turn would ignore the step: with 5
        // pages, page 4 gives 4 + 1 >= 5.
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
    // The language is read on each enable, so a change made since the last visit takes effect
    // here.
    FaceReadingDirection(ReadsRightToLeft(CurrentLanguage(GetEngine().Prefs())));
    ShowPage(0);
}

void HowToPlayScreen::Update() {
    TouchButtonComponent::Update();
    if (!IsActiveAndEnabled() || DialogsControl::dialogActive) return;
    Input& input = GetInput();
    const int rightward = mirrored ? -1 : 1;  // the step to the page that lies to the right
    if (input.GetKeyUp("left")) Turn(-rightward);
    if (input.GetKeyUp("right")) Turn(rightward);
    if (input.GetMouseButtonDown(0)) pressX = input.MousePosition().x;
    if (input.GetMouseButtonUp(0)) {
        // A drag counts only beyond the threshold: with a width of 500 the limit is 100, so dx =
        // -120 turns to the page on the right and dx = -80 does nothing.
        const float dx = input.MousePosition().x - pressX;
        // Measured against the 9:16 column a wider window shows, not the whole window.
        const float width =
            HudCamera ? HudCamera->PixelRect().width : static_cast<float>(GetEngine().ScreenWidth());
        // The page follows the finger: a drag to the left brings the page on the right.
        if (std::fabs(dx) > PageSwipeShare * width) Turn(dx < 0 ? rightward : -rightward);
    }
}

void HowToPlayScreen::FaceReadingDirection(bool rightToLeft) {
    // Mirroring is a toggle, so without this check a second enable in the same direction would
    // swap everything back.
    if (rightToLeft == mirrored) return;
    mirrored = rightToLeft;
    Mirror(previousButton);
    Mirror(nextButton);
    for (GameObject* dot : dots) Mirror(dot);
}

void HowToPlayScreen::Turn(int step) {
    const int next = page + step;
    // Steps past either end are dropped, unlike in ShowPage, which clamps.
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
