// The paint screen's button table, music switch and share.
#include <array>
#include <functional>
#include <string>

#include "core/DialogsControl.h"
#include "core/ScreensControl.h"
#include "core/SoundControl.h"
#include "core/ui/MusicSwitch.h"
#include "paint/PaintControlLogic.h"
#include "paintscreen/PaintScreen.h"
#include "paintscreen/PaintScreenParts.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"

namespace tinta {

// Fills the table that links object names to actions. Nothing runs here apart from the
// registration: the lambdas keep this and read the screen's state at the time of the tap, so
// pointers set after this call are still seen.
void PaintScreen::AddButtons() {
    namespace n = paintnames;
    // A row for an exact name whose action follows the click sound, as all but the pens' do.
    const auto button = [this](const char* name, std::function<void()> action) {
        AddButton(name, NameTest::Exact, [this, action = std::move(action)](const std::string&) {
            PlayClick();
            action();
        });
    };
    // First match wins, so the order is part of the table: the "Pen" row takes every name that contains
    // it before the rows below are tested.
    button(n::PipetaGO, [this] {
        if (paintControl) paintControl->PipetaClick();
    });
    button(n::DoneButton, [this] {
        if (paintControl) paintControl->DoneClick();
    });
    button(n::CancelButton, [this] {
        if (paintControl) paintControl->CancelClick();
    });
    // Clears the static nextImage and saves the drawing. No change of screen is started in this
    // action.
    button(n::BackButton, [this] {
        ScreensControl::nextImage = false;
        if (paintControl) paintControl->SaveCurrentProgress();
    });
    button(n::MusicButton, [this] {
        // The flag is flipped first, since both the log line and ToogleMusic read the new value.
        music = !music;
        LogEvent(music ? "TesterA: UkljucujeMuziku" : "TesterA: IskljucujeMuziku");
        ToogleMusic();
    });
    // Pens play their own sound in place of the click. While the chooser is open, animated is true
    // and a tap gives the sound but picks no pen. The tutorial's pen step runs only as long as
    // korak[4] is unset.
    AddButton(std::string(n::PenPrefix), NameTest::Contains, [this](const std::string& name) {
        if (soundCtrl) soundCtrl->PustiZvuk(clips::PenChosen);
        if (animated) return;
        ClickOnPen(name);
        if (!korak[4]) TutorialPenTap();
    });
    button(n::SettingsButton, [this] {
        if (dialogCon) dialogCon->EnableDialog(dialogs::Settings);
    });
    button(n::LeftArrowButton, [this] { LeftClickORSwipe(); });
    button(n::RightArrowButton, [this] { RightClickORSwipe(); });
    button(n::UndoButton, [this] {
        if (paintControl) paintControl->UndoFunction();
        LogEvent("Klik: Undo");
    });
    button(n::RedoButton, [this] {
        if (paintControl) paintControl->RedoFunction();
    });
    button(n::ResetButton, [this] {
        if (dialogCon) dialogCon->EnableDialog(dialogs::ResetPicture);
        LogEvent("Klik: Reset");
    });
    // Bucket mode is set before the last pen is made active again.
    button(n::BucketButton, [this] {
        BucketMode();
        SetActivePen(PenLastOpen);
        LogEvent("Klik: Kantica");
    });
    button(n::BrushButton, [this] {
        SetActivePen(PenLastOpen);
        LogEvent("Klik: Olovka");
    });
    button(n::EraseButton, [this] { LogEvent("Klik: Gumica"); });
    button(n::ShareButton, [this] { Share(); });
    // Patterns remember their last pen in an index of their own, so going back to the brush does
    // not lose the plain colour.
    button(n::PatternButton, [this] {
        SetActivePen(PenPatternLastOpen);
        LogEvent("Klik: Patern");
    });
    button(n::WatterColorButton, [this] {
        SetActivePen(PenLastOpen);
        LogEvent("Klik: Sprej");
    });
    button(n::StickerButton, [this] {
        SetAllPensToInActive();
        LogEvent("Klik: Stiker");
    });
    // A mode answers its round button and the label beside it alike.
    const auto mode = [&button](std::array<const char*, 2> names, const std::function<void()>& action) {
        // Registers one row per name, each with its own copy of the action.
        for (const char* name : names) button(name, action);
    };
    mode({n::MyPalleteButton, n::MyPalleteLabel}, [this] {
        CloseChooser();
        MyPalleteMode();
        LogEvent("Klik: My Pallete");
    });
    mode({n::ShadesButton, n::ShadesLabel}, [this] {
        CloseChooser();
        ShadesMode();
        SetActivePen(PenLastOpen);
        // The index is checked at both ends before it is used: -1, or a value equal to the list's
        // size, skips the tint. The cast keeps the comparison signed, otherwise -1 would turn into
        // a huge number.
        if (PenLastOpen >= 0 && PenLastOpen < static_cast<int>(shadesColors.size()))
            TintPreviews(shadesColors[PenLastOpen]);
        LogEvent("Klik: Shades");
    });
    mode({n::StandardButton, n::StandardLabel}, [this] {
        CloseChooser();
        BucketMode();
        SetActivePen(PenLastOpen);
        // The same check as for the shades, but against penColors, whose length may differ.
        if (PenLastOpen >= 0 && PenLastOpen < static_cast<int>(penColors.size()))
            TintPreviews(penColors[PenLastOpen]);
        LogEvent("Klik: Standard");
    });
    button(n::ColorPaletteChooserWrap, [this] { ToggleChooser(); });
    // Only flags are set here; the panel is not moved by this action itself. Vertical swipes are
    // turned off along with it.
    button(n::ColorShadeArrowDown, [this] {
        TutorialDownward();
        allowSwipeTopBottom = false;
        // Lowering wins over a rise still under way; both at once would pull against each other.
        animirajNaGore = false;
        animirajNaDole = true;
    });
    // Registered directly and not through the helper, because the name is matched by a part of it;
    // the click sound is therefore played by hand.
    AddButton(n::ButtonSetColor, NameTest::Contains, [this](const std::string&) {
        PlayClick();
        // The colour is taken over before SetMyColor, which stores customColorPicked in the
        // own-palette slot tapped last.
        if (spriteForColor) customColorPicked = spriteForColor->tint;
        SetMyColor();
        if (dialogCon) dialogCon->TurnOffAllDialogs();
        // Lifts the block that ClickOnMyColor put on sideways swipes when it opened the colour
        // picker for an empty slot.
        allowSwipeLeftRight = true;
    });
}

// The colliders go off at once although the buttons take several stages to vanish, so a second tap
// on a fading mode does nothing. Clearing animated lets the pens react again.
void PaintScreen::CloseChooser() {
    pokreniSklanjanje();
    SetModeButtonColliders(false);
    animated = false;
    ZameniMesta();
}

// Uses animated as the open state. Opening cancels a selected pipette first. Navigation is hidden
// in both directions: on closing, kor5 brings it back after the last stage, and on opening it
// stays away.
void PaintScreen::ToggleChooser() {
    bool enable = false;
    if (animated) {
        animated = false;
        pokreniSklanjanje();
    } else {
        if (paintControl && paintControl->pipetaSeleceted) paintControl->CancelClick();
        animated = true;
        FjaKojapokrecePrvuAnim();
        enable = true;
    }
    if (Navigation) Navigation->SetActive(false);
    SetModeButtonColliders(enable);
}

// Covers the three round buttons and their labels, since both answer taps. A missing object or
// collider is skipped.
void PaintScreen::SetModeButtonColliders(bool enabled) {
    for (GameObject* button :
         {ShadesButton, StandardButton, MyPalleteButton, shadesText, standardText, myPaletteText})
        if (button)
            if (auto* collider = button->GetComponent<BoxCollider>()) collider->SetEnabled(enabled);
}

// Applies the current value of music without flipping it, so the caller has to change the flag
// beforehand.
void PaintScreen::ToogleMusic() {
    SetMusicSwitch(music, musicOnOff, GetEngine().Prefs(), soundCtrl);
}

// Both mode flags are cleared before the share starts, even when there is no paintControl.
void PaintScreen::Share() {
    BucketModeBool = false;
    MyPalleteModeBool = false;
    if (paintControl) paintControl->shareFunction();
}

}  // namespace tinta
