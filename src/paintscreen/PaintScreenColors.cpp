// The colours the user builds up: the recent and picked rings and the own palette, kept in the store.
#include <algorithm>
#include <climits>
#include <string>

#include "core/ColorValue.h"
#include "core/DialogsControl.h"
#include "core/StoredKeys.h"
#include "paint/PaintControlLogic.h"
#include "paintscreen/PaintScreen.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace tinta {

namespace {

constexpr int EmptyLook = 0, SelectedLook = 1, FilledLook = 2;

// The slot a ring counter points at. A damaged counter may be negative; it still names a slot.
int RingSlot(int counter) {
    const int slot = counter % palette::SlotsPerPage;
    return slot < 0 ? slot + palette::SlotsPerPage : slot;
}

}  // namespace

bool PaintScreen::SameColor(Color a, Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// Recent and picked rings

void PaintScreen::AddColorToRecent(Color32 boja, int /*fromColorPicker*/) {
    if (!recentPallete) return;
    for (int k = 0; k < palette::SlotsPerPage; ++k)
        if (SameColor(ToColor(SlotColor(recentPallete, k)), ToColor(boja))) return;
    const int slot = RingSlot(lastRecentColorIndex);
    TintLooks(recentPallete->GetChild(slot), boja);
    Preferences& prefs = GetEngine().Prefs();
    SetColor(prefs, stored::RecentColorKey(slot), ToColor(boja));
    prefs.SetInt(keys::LastRecentColor, lastRecentColorIndex);
    ++lastRecentColorIndex;
}

void PaintScreen::AddColorToPicked(Color32 boja) {
    ShowColourName(boja, true);
    if (!pickedPallete) return;
    for (int k = 0; k < palette::SlotsPerPage; ++k) {
        if (!SameColor(ToColor(SlotColor(pickedPallete, k)), ToColor(boja))) continue;
        TintLooks(pickedPallete->GetChild(k), boja);
        SetActivePen(palette::FirstPickedPen + k);
        return;
    }
    const int slot = RingSlot(lastPickedColorIndex);
    TintLooks(pickedPallete->GetChild(slot), boja);
    // Jump to the picked page at once; the counters stay, so the next turn slides from here.
    if (CetkaSlider && pickedPallete->Parent() == CetkaSlider) {
        const Vec3 p = CetkaSlider->LocalPosition();
        CetkaSlider->SetLocalPosition({-pickedPallete->LocalPosition().x, p.y, p.z});
    }
    SetUpNavigation(palette::PickedPage);
    SetActivePen(palette::FirstPickedPen + slot);
    Preferences& prefs = GetEngine().Prefs();
    SetColor(prefs, stored::PickedColorKey(slot), ToColor(boja));
    prefs.SetInt(keys::LastPickedColor, lastPickedColorIndex);
    ++lastPickedColorIndex;
}

// The counter continues after the stored one. A counter that is negative, at the top of its range or
// not a number counts as damaged and the ring starts again at slot 0.
int PaintScreen::RestoreRing(const char* counterKey, GameObject* page, std::string (*slotKey)(int)) {
    const Preferences& prefs = GetEngine().Prefs();
    if (!prefs.HasKey(counterKey)) return 0;
    const int stored = prefs.GetInt(counterKey, -1);
    const int counter = stored < 0 || stored == INT_MAX ? 0 : stored + 1;
    const int loaded = std::min(counter, palette::SlotsPerPage);
    for (int k = 0; k < loaded && page; ++k)
        TintLooks(page->GetChild(k), ToColor32(GetColor(prefs, slotKey(k))));
    return counter;
}

void PaintScreen::SetUpRecentColors() {
    lastRecentColorIndex = RestoreRing(keys::LastRecentColor, recentPallete, stored::RecentColorKey);
}

void PaintScreen::SetUpPickedColors() {
    lastPickedColorIndex = RestoreRing(keys::LastPickedColor, pickedPallete, stored::PickedColorKey);
}

// Own palette

void PaintScreen::ReadMyColors() {
    const Preferences& prefs = GetEngine().Prefs();
    for (int i = 0; i < palette::MyColorCount; ++i) {
        const std::string key = stored::MyColorKey(i);
        const bool filled = prefs.HasKey(key);
        const Color color = filled ? GetColor(prefs, key) : ToColor(palette::EmptySlot);
        if (i < static_cast<int>(myColors.size())) ShowLook(myColors[i], filled ? FilledLook : EmptyLook);
        myPaletteColor[i] = ToColor32(color);
    }
}

void PaintScreen::SetUpMyColors() {
    for (int i = 0; i < static_cast<int>(myColors.size()) && i < palette::MyColorCount; ++i)
        TintLooks(myColors[i], myPaletteColor[i]);
}

void PaintScreen::ClickOnMyColor(int slot) {
    if (slot < 0 || slot >= static_cast<int>(myColors.size()) || slot >= palette::MyColorCount) return;
    myColorLastClickedIndex = slot;
    const int look = ShownLook(myColors[slot]);
    if (look == EmptyLook) {
        if (dialogCon) dialogCon->EnableDialog(dialogs::ColorPicker);
        allowSwipeLeftRight = false;
        pickingOwnColour = true;
    } else if (look == FilledLook) {
        SetAllPensToInActive();
        ShowLook(myColors[slot], SelectedLook);
        SetFill(myPaletteColor[slot]);
        lastActiveColor = myPaletteColor[slot];
        ShowColourName(myPaletteColor[slot], false);
    }
}

void PaintScreen::SetMyColor() {
    const int slot = myColorLastClickedIndex;
    if (slot < 0 || slot >= palette::MyColorCount) return;
    SetColor(GetEngine().Prefs(), stored::MyColorKey(slot), customColorPicked);
    SetAllPensToInActive();
    const Color32 color = ToColor32(customColorPicked);
    myPaletteColor[slot] = color;
    if (slot < static_cast<int>(myColors.size())) {
        // The looks take the picked colour as it is; the palette keeps its 8-bit form.
        GameObject* body = myColors[slot]->GetChild(0);
        for (int i = 0; body && i < body->ChildCount(); ++i)
            if (auto* sprite = body->GetChild(i)->GetComponent<SpriteRenderer>())
                sprite->tint = customColorPicked;
        ShowLook(myColors[slot], SelectedLook);
    }
    SetFill(color);
    lastActiveColor = color;
    ShowColourName(color, false);
}

}  // namespace tinta
