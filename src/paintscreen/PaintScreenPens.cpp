// Palette modes and pen selection: which holder shows, which pen looks selected, which colour fills.
#include <charconv>
#include <string>

#include "core/text/TextIds.h"
#include "core/text/xmlParser.h"
#include "paint/PaintControlLogic.h"
#include "paintscreen/PaintScreen.h"
#include "paintscreen/PaintScreenParts.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {

namespace {

// Looks of a pen's body.
constexpr int NormalLook = 0;  // standard, shade, recent and picked pens
// The look values are child indexes under a pen's body, so they must match the order in which the
// looks are attached there. Own-palette slots share this value: 0 empty, 1 selected, 2 filled.
constexpr int SelectedLook = 1;
constexpr int EmptyLook = 0;  // own-palette slots
constexpr int FilledLook = 2;

// An empty list rejects every index, and a negative index is refused before it can reach the
// vector.
template <class T>
bool InRange(const std::vector<T>& items, int index) {
    return index >= 0 && index < static_cast<int>(items.size());
}

}  // namespace

// Looks

GameObject* PaintScreen::PenLook(GameObject* pen, int look) const {
    GameObject* body = pen ? pen->GetChild(0) : nullptr;
    return body ? body->GetChild(look) : nullptr;
}

// Exactly the child whose index equals the look stays active. A look the body has no child for
// hides them all.
void PaintScreen::ShowLook(GameObject* pen, int look) const {
    GameObject* body = pen ? pen->GetChild(0) : nullptr;
    if (!body) return;
    for (int i = 0; i < body->ChildCount(); ++i) body->GetChild(i)->SetActive(i == look);
}

// Returns the first active look, or -1 when the pen or its body is missing or no look is on;
// SetAllPensToInActive treats -1 as an empty slot.
int PaintScreen::ShownLook(GameObject* pen) const {
    GameObject* body = pen ? pen->GetChild(0) : nullptr;
    if (!body) return -1;
    for (int i = 0; i < body->ChildCount(); ++i)
        if (body->GetChild(i)->ActiveSelf()) return i;
    return -1;
}

// Tints every look, hidden ones included, so a later ShowLook needs no recolouring.
void PaintScreen::TintLooks(GameObject* pen, Color32 color) const {
    GameObject* body = pen ? pen->GetChild(0) : nullptr;
    if (!body) return;
    for (int i = 0; i < body->ChildCount(); ++i)
        if (auto* sprite = body->GetChild(i)->GetComponent<SpriteRenderer>()) sprite->tint = ToColor(color);
}

void PaintScreen::TintPreviews(Color32 color) {
    for (SpriteRenderer* preview :
         {color_bg_active, shade_half_circle_bottom, shade_half_circle_top, color_shade_gradient})
        if (preview) preview->tint = ToColor(color);
}

void PaintScreen::SetFooter(TextId id) {
    if (footerText && xml) footerText->text = xml->VratiMiTekst(static_cast<int>(id));
}

// Choosing a colour also leaves erase mode, otherwise the next touch would go on erasing.
void PaintScreen::SetFill(Color32 color) {
    if (!paintControl) return;
    paintControl->fill_color = color;
    paintControl->eraseMode = false;
}

// Palette modes

void PaintScreen::BucketMode() {
    BucketModeBool = true;
    ShadesModeBool = MyPalleteModeBool = false;
    allowSwipeTopBottom = true;
    SetUpNavButtons(true);
    SetUpNavigation(arrowCount);
    if (HolderCetke) HolderCetke->SetActive(true);
    if (pipetaGO) pipetaGO->SetActive(true);
    if (HolderShades) HolderShades->SetActive(false);
    if (HolderMyColors) HolderMyColors->SetActive(false);
    SetActiveButton(2);
    SetFill(lastActiveColor);
    if (paintControl) paintControl->BucketMode = true;
    SetFooter(TextId::FooterPens);
}

void PaintScreen::ShadesMode() {
    ShadesModeBool = true;
    BucketModeBool = MyPalleteModeBool = false;
    allowSwipeTopBottom = true;
    // The mode flags must be set by now: with false, SetUpNavButtons reads them to decide how many
    // dots to show.
    SetUpNavButtons(false);
    SetUpNavigation(arrowCountShades);
    if (HolderShades) HolderShades->SetActive(true);
    if (HolderCetke) HolderCetke->SetActive(false);
    if (HolderMyColors) HolderMyColors->SetActive(false);
    if (pipetaGO) pipetaGO->SetActive(false);
    // PenLastOpen is one index for both colour tables. If pen 7 was the last one tapped among the
    // standard pens, shade 7 becomes the fill here. lastActiveColor stays as it was, so BucketMode
    // can bring back the last tapped colour.
    if (InRange(shadesColors, PenLastOpen)) SetFill(shadesColors[PenLastOpen]);
    if (paintControl) paintControl->BucketMode = true;
    // Must follow SetUpNavigation, which writes a footer of its own chosen by page number.
    SetFooter(TextId::FooterShades);
}

void PaintScreen::MyPalleteMode() {
    MyPalleteModeBool = true;
    BucketModeBool = ShadesModeBool = false;
    // With this off CheckSwipe ignores vertical swipes, so the shade panel cannot be raised by one
    // in this mode.
    allowSwipeTopBottom = false;
    SetUpNavButtons(false);
    SetUpNavigation(arrowCountMyPallete);
    if (HolderMyColors) HolderMyColors->SetActive(true);
    if (HolderCetke) HolderCetke->SetActive(false);
    if (HolderShades) HolderShades->SetActive(false);
    if (pipetaGO) pipetaGO->SetActive(false);
    SetFill(lastActiveColor);
    if (paintControl) paintControl->BucketMode = true;
    SetFooter(TextId::FooterMyPalette);
    ReadMyColors();
}

// Pens

void PaintScreen::SetActivePen(int index) {
    if (MyPalleteModeBool) {
        ClickOnMyColor(index);
        return;
    }
    std::vector<GameObject*>& pens = ShadesModeBool ? cetkeShades : cetke;
    // All pens are reset first so that at most one looks selected; an index out of range leaves
    // none selected.
    for (GameObject* pen : pens) ShowLook(pen, NormalLook);
    if (InRange(pens, index)) ShowLook(pens[index], SelectedLook);
}

void PaintScreen::SetAllPensToInActive() {
    if (MyPalleteModeBool) {
        for (GameObject* slot : myColors) {
            const int look = ShownLook(slot);
            // A selected slot falls back to filled (1 becomes 2), a filled one stays 2, and
            // anything else ends as 0, empty.
            ShowLook(slot, look == SelectedLook || look == FilledLook ? FilledLook : EmptyLook);
        }
        return;
    }
    for (GameObject* pen : ShadesModeBool ? cetkeShades : cetke) ShowLook(pen, NormalLook);
}

// Only the length of the prefix is checked, so the caller must pass a name that starts with it.
// "Pen12" gives 12; "Pen12a" stops before the end and is dropped, as is "Pen-1".
void PaintScreen::ClickOnPen(const std::string& name) {
    int index = -1;
    const size_t prefix = paintnames::PenPrefix.size();
    if (name.size() <= prefix) return;
    const char* first = name.data() + prefix;
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(first, last, index);
    // Only "Pen" + a decimal number names a pen; anything else is a scene error.
    if (error != std::errc() || end != last || index < 0) return;
    // In own-palette mode this call handles the whole choice: neither branch below runs, only the
    // handles are reset.
    SetActivePen(index);

    const auto chooseColor = [this](const std::vector<Color32>& colors, int pen) {
        if (!InRange(colors, pen)) return;
        SetFill(colors[pen]);
        PenLastOpen = pen;
        lastActiveColor = colors[pen];
        TintPreviews(colors[pen]);
    };
    if (BucketModeBool) {
        if (paintControl) paintControl->PipetaDeselected();
        // Indexes run standard, recent, picked. Subtracting the first index of the group gives the
        // slot on its page, so FirstRecentPen itself is slot 0.
        if (index >= palette::FirstRecentPen) {
            const bool recent = index < palette::FirstPickedPen;
            const int slot = index - (recent ? palette::FirstRecentPen : palette::FirstPickedPen);
            if (slot < palette::SlotsPerPage) {
                const Color32 color = SlotColor(recent ? recentPallete : pickedPallete, slot);
                SetFill(color);
                // PenLastOpen is left alone here, so ShadesMode still opens on the last pen taken
                // from a colour table.
                lastActiveColor = color;
                TintPreviews(color);
            }
        } else {
            chooseColor(penColors, index);
        }
    } else if (ShadesModeBool) {
        chooseColor(shadesColors, index);
    }
    // A newly chosen colour starts unshaded.
    for (GameObject* handle : {moveSlider2, krug}) {
        if (!handle) continue;
        Vec3 p = handle->LocalPosition();
        handle->SetLocalPosition({0, p.y, p.z});
    }
}

// The tint of the slot's normal look is the colour's source here. A missing page, look or sprite
// yields a default Color32.
Color32 PaintScreen::SlotColor(GameObject* page, int slot) const {
    GameObject* look = PenLook(page ? page->GetChild(slot) : nullptr, NormalLook);
    auto* sprite = look ? look->GetComponent<SpriteRenderer>() : nullptr;
    return sprite ? ToColor32(sprite->tint) : Color32{};
}

void PaintScreen::SetUpPenColor() {
    // The last two pages of cetke are the recent and picked slots, which have no entry in
    // penColors. With 60 pens and 12 slots a page, say, the first 36 are tinted; with fewer pens
    // than two pages the count is negative and the loop does not run.
    const int standard = static_cast<int>(cetke.size()) - 2 * palette::SlotsPerPage;
    for (int i = 0; i < standard && i < static_cast<int>(penColors.size()); ++i)
        TintLooks(cetke[i], penColors[i]);
    for (int i = 0; i < static_cast<int>(cetkeShades.size()) && i < static_cast<int>(shadesColors.size());
         ++i)
        TintLooks(cetkeShades[i], shadesColors[i]);
    for (int i = 0; i < static_cast<int>(myColors.size()) && i < palette::MyColorCount; ++i)
        TintLooks(myColors[i], myPaletteColor[i]);
}

// Child 0 is the inactive face and child 1 the active one. An index outside the list shows every
// button as inactive.
void PaintScreen::SetActiveButton(int index) {
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        GameObject* button = buttons[i];
        if (!button) continue;
        if (GameObject* inactive = button->GetChild(0)) inactive->SetActive(i != index);
        if (GameObject* active = button->GetChild(1)) active->SetActive(i == index);
    }
}

}  // namespace tinta
