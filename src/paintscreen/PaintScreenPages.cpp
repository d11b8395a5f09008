// Palette pages: turning by arrows, swipes and the wheel, the wrapping carousel, the page dots and
// footers, and the shade panel's movement.
#include <algorithm>
#include <cmath>

#include "core/DialogsControl.h"
#include "core/text/TextIds.h"
#include "paintscreen/PaintScreen.h"
#include "platform/input/Input.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/GameTime.h"

namespace tinta {

namespace {

constexpr float SlideRate = 5;      // lerp factor per second of the page strip and the panel
constexpr float SlideDone = 0.01f;  // world units from the target that count as arrived
constexpr float PanelArrived = 0.01f;

float Approach(float from, float to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

void SetLocalY(GameObject* object, float y) {
    if (!object) return;
    const Vec3 p = object->LocalPosition();
    object->SetLocalPosition({p.x, y, p.z});
}

}  // namespace

PaintScreen::ModePages PaintScreen::CurrentMode() {
    if (MyPalleteModeBool)
        return {MyPalleteSlider, &palletMyPallete, &IdlePositionMyPallete, &arrowCountMyPallete,
                palette::MyPalletePages};
    if (ShadesModeBool)
        return {ShadesSlider, &palletShades, &IdlePositionShades, &arrowCountShades, palette::ShadesPages};
    return {CetkaSlider, &palletCetke, &IdlePosition, &arrowCount, palette::PensPages};
}

// Page turns

void PaintScreen::TurnPage(int step) {
    setPalet = true;
    ModePages mode = CurrentMode();
    *mode.page += step;
    // The target is never wrapped: the carousel moves the pages instead, so turning never ends.
    *mode.target -= step * palette::PageWidth;
    if (*mode.page > mode.count - 1) *mode.page = 0;
    if (*mode.page < 0) *mode.page = mode.count - 1;
    SetUpNavigation(*mode.page);
}

void PaintScreen::RightClickORSwipe() {
    TurnPage(1);
}

void PaintScreen::LeftClickORSwipe() {
    TurnPage(-1);
}

// The wheel anywhere in the palette's band, a wider window's bars beside it too, turns pages as a
// swipe does: towards the user (or to the right) the next, as the filter strip reads on. A touchpad's
// fractions of a notch add up to whole pages.
void PaintScreen::TurnPagesByWheel() {
    const Input& input = GetInput();
    const Vec2 notches = input.WheelDelta();
    if ((notches.x == 0 && notches.y == 0) || !HudCamera || !myColider) return;
    const Vec3 at = HudCamera->ScreenToWorldPoint({input.ZoomPosition().x, input.ZoomPosition().y, 0});
    const Bounds band = myColider->WorldBounds();
    if (at.y < band.min.y || at.y > band.max.y || DialogsControl::dialogActive || !allowSwipeLeftRight) {
        wheelPages = 0;
        return;
    }
    wheelPages += notches.x - notches.y;
    while (std::abs(wheelPages) >= 1) {
        const int step = wheelPages > 0 ? 1 : -1;
        wheelPages -= static_cast<float>(step);
        if (!TutorialHorizontalSwipe()) {
            wheelPages = 0;
            return;
        }
        TurnPage(step);
    }
}

void PaintScreen::SlidePage() {
    ModePages mode = CurrentMode();
    if (!mode.strip) {
        setPalet = false;
        return;
    }
    const Vec3 p = mode.strip->LocalPosition();
    const float x = Approach(p.x, *mode.target, Time().deltaTime * SlideRate);
    mode.strip->SetLocalPosition({x, p.y, p.z});
    setPalet = std::abs(x - *mode.target) >= SlideDone;
}

void PaintScreen::CheckPalletPosition() {
    ModePages mode = CurrentMode();
    if (!mode.strip) return;
    // The window is one wrap distance wide with the shown page half a page right of its middle, so
    // every page has exactly one place in it and the pages next to the shown one are always its
    // neighbours in order.
    const float wrap = mode.count * palette::PageWidth;
    const GameObject* holder = mode.strip->Parent();
    const float centre = holder ? holder->WorldPosition().x : mode.strip->WorldPosition().x;
    const float low = centre - wrap / 2 + palette::PageWidth / 2;
    const float high = low + wrap;
    for (GameObject* page : *mode.pages) {
        if (!page) continue;
        if (page->WorldPosition().x < low) page->Translate({wrap, 0, 0});
        if (page->WorldPosition().x > high) page->Translate({-wrap, 0, 0});
    }
}

// Dots and footers

void PaintScreen::SetUpNavigation(int page) {
    for (GameObject* dot : nav) {
        if (!dot) continue;
        if (GameObject* normal = dot->GetChild(0)) normal->SetActive(true);
        if (GameObject* current = dot->GetChild(1)) current->SetActive(false);
    }
    if (page >= 0 && page < static_cast<int>(nav.size()) && nav[page]) {
        if (GameObject* normal = nav[page]->GetChild(0)) normal->SetActive(false);
        if (GameObject* current = nav[page]->GetChild(1)) current->SetActive(true);
    }
    SetFooter(page == palette::PickedPage   ? TextId::FooterPicked
              : page == palette::RecentPage ? TextId::FooterRecent
                                            : TextId::FooterPens);
}

void PaintScreen::SetUpNavButtons(bool fullSlider) {
    for (GameObject* dot : nav)
        if (dot) dot->SetActive(true);
    int shown = static_cast<int>(nav.size());
    if (!fullSlider && MyPalleteModeBool)
        shown = palette::MyPalletePages;
    else if (!fullSlider && ShadesModeBool)
        shown = palette::ShadesPages;
    for (int i = shown; i < static_cast<int>(nav.size()); ++i)
        if (nav[i]) nav[i]->SetActive(false);
    // The row of shown dots stays centred under the pens.
    GameObject* row = nav.empty() || !nav[0] ? nullptr : nav[0]->Parent();
    if (row) row->SetLocalPosition({-(shown - 1) * palette::DotSpacing / 2, palette::DotRowY, 0});
}

// Swipes

void PaintScreen::CheckSwipe() {
    EndMousePos = ToVec3(GetInput().MousePosition());
    const float dx = StartMousePos.x - EndMousePos.x;  // > 0: the finger moved left
    const float dy = StartMousePos.y - EndMousePos.y;  // > 0: the finger moved down
    const float w = ScreenWidth, h = ScreenHeight;
    if ((dx > w / 5 || dx < -w / 5) && allowSwipeLeftRight) {
        const bool level = -h / 10 < dy && dy < h / 10;
        if (!level) return;  // too steep for a page turn, and not a vertical swipe either
        if (!TutorialHorizontalSwipe()) return;
        if (dx > 0)
            RightClickORSwipe();
        else
            LeftClickORSwipe();
        return;
    }
    if (!(dy > h / 25 || dy < -h / 25) || !allowSwipeTopBottom) return;
    if (dy > 0) {
        TutorialDownward();
        allowSwipeTopBottom = false;
        animirajNaDole = true;
    } else {
        TutorialUpwardSwipe();
        allowSwipeTopBottom = false;
        animirajNaGore = true;
    }
}

// Shade panel

void PaintScreen::MovePanelDown() {
    const float t = Time().deltaTime * SlideRate;
    if (testZaAnim) SetLocalY(testZaAnim, Approach(testZaAnim->LocalPosition().y, palette::PanelDownY, t));
    if (footerObject)
        SetLocalY(footerObject, Approach(footerObject->LocalPosition().y, palette::FooterDownY, t));
    const float y = testZaAnim ? testZaAnim->LocalPosition().y : palette::PanelDownY;
    if (y > palette::PanelDownY + PanelArrived) {
        allowSwipeTopBottom = allowSwipeLeftRight = false;
        return;
    }
    animirajNaDole = false;
    allowSwipeTopBottom = allowSwipeLeftRight = true;
    sliderVisible = false;
}

void PaintScreen::MovePanelUp() {
    const float t = Time().deltaTime * SlideRate;
    if (testZaAnim) SetLocalY(testZaAnim, Approach(testZaAnim->LocalPosition().y, palette::PanelUpY, t));
    if (footerObject)
        SetLocalY(footerObject, Approach(footerObject->LocalPosition().y, palette::FooterUpY, t));
    const float y = testZaAnim ? testZaAnim->LocalPosition().y : palette::PanelUpY;
    if (y < palette::PanelUpY - PanelArrived) {
        if (scroller) scroller->SetActive(false);
        allowSwipeTopBottom = allowSwipeLeftRight = false;
        return;
    }
    if (scroller) scroller->SetActive(true);
    animirajNaGore = false;
    allowSwipeTopBottom = true;
    allowSwipeLeftRight = false;
    sliderVisible = true;
}

void PaintScreen::ZameniMesta() {
    if (!sliderVisible) return;
    SetLocalY(testZaAnim, palette::PanelDownY);
    SetLocalY(footerObject, palette::FooterDownY);
    allowSwipeTopBottom = allowSwipeLeftRight = true;
}

}  // namespace tinta
