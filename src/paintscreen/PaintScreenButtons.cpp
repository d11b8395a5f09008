// The paint screen's button table, music switch and share.
#include <string>

#include "core/DialogsControl.h"
#include "core/ScreensControl.h"
#include "core/SoundControl.h"
#include "core/StoredKeys.h"
#include "paint/PaintControlLogic.h"
#include "paintscreen/PaintScreen.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"

namespace tinta {

namespace {

bool Contains(const std::string& name, const char* text) {
    return name.find(text) != std::string::npos;
}

}  // namespace

void PaintScreen::ClickOn(const std::string& boxName) {
    if (!boxName.empty() && soundCtrl && !soundCtrl->IsPlaying(clips::Music))
        soundCtrl->PustiLoop(clips::Music);

    // The pipette and back rows do not end the tests.
    if (boxName == "PipetaGO") {
        PlayClick();
        if (paintControl) paintControl->PipetaClick();
    }
    if (boxName == "DoneButton") {
        PlayClick();
        if (paintControl) paintControl->DoneClick();
    }
    if (boxName == "CancelButton") {
        PlayClick();
        if (paintControl) paintControl->CancelClick();
    }
    if (boxName == "BackButton") {
        ScreensControl::nextImage = false;
        PlayClick();
        if (paintControl) paintControl->SaveCurrentProgress();
    }

    if (boxName == "MusicButton") {
        PlayClick();
        music = !music;
        LogEvent(music ? "TesterA: UkljucujeMuziku" : "TesterA: IskljucujeMuziku");
        ToogleMusic();
    } else if (Contains(boxName, "Pen")) {
        if (soundCtrl) soundCtrl->PustiZvuk(clips::PenChosen);
        if (animated) return;
        ClickOnPen(boxName);
        if (!korak[4]) TutorialPenTap();
    } else if (boxName == "SettingsButton") {
        PlayClick();
        if (dialogCon) dialogCon->EnableDialog(dialogs::Settings);
    } else if (boxName == "LeftArrowButton") {
        PlayClick();
        LeftClickORSwipe();
    } else if (boxName == "RightArrowButton") {
        PlayClick();
        RightClickORSwipe();
    } else if (boxName == "UndoButton") {
        PlayClick();
        if (paintControl) paintControl->UndoFunction();
        LogEvent("Klik: Undo");
    } else if (boxName == "RedoButton") {
        PlayClick();
        if (paintControl) paintControl->RedoFunction();
    } else if (boxName == "ResetButton") {
        PlayClick();
        if (dialogCon) dialogCon->EnableDialog(dialogs::ResetPicture);
        LogEvent("Klik: Reset");
    } else if (boxName == "BucketButton") {
        PlayClick();
        BucketMode();
        SetActivePen(PenLastOpen);
        LogEvent("Klik: Kantica");
    } else if (boxName == "BrushButton") {
        PlayClick();
        SetActivePen(PenLastOpen);
        LogEvent("Klik: Olovka");
    } else if (boxName == "EraseButton") {
        PlayClick();
        LogEvent("Klik: Gumica");
    } else if (boxName == "ShareButton") {
        PlayClick();
        Share();
    } else if (boxName == "PatternButton") {
        PlayClick();
        SetActivePen(PenPatternLastOpen);
        LogEvent("Klik: Patern");
    } else if (boxName == "WatterColorButton") {
        PlayClick();
        SetActivePen(PenLastOpen);
        LogEvent("Klik: Sprej");
    } else if (boxName == "StickerButton") {
        PlayClick();
        SetAllPensToInActive();
        LogEvent("Klik: Stiker");
    } else if (boxName == "MyPalleteButton") {
        PlayClick();
        CloseChooser();
        MyPalleteMode();
        LogEvent("Klik: My Pallete");
    } else if (boxName == "ShadesButton") {
        PlayClick();
        CloseChooser();
        ShadesMode();
        SetActivePen(PenLastOpen);
        if (PenLastOpen >= 0 && PenLastOpen < static_cast<int>(shadesColors.size()))
            TintPreviews(shadesColors[PenLastOpen]);
        LogEvent("Klik: Shades");
    } else if (boxName == "StandardButton") {
        PlayClick();
        CloseChooser();
        BucketMode();
        SetActivePen(PenLastOpen);
        if (PenLastOpen >= 0 && PenLastOpen < static_cast<int>(penColors.size()))
            TintPreviews(penColors[PenLastOpen]);
        LogEvent("Klik: Standard");
    } else if (boxName == "ColorPaletteChooserWrap") {
        PlayClick();
        ToggleChooser();
    } else if (boxName == "color_shade_arrow_down") {
        PlayClick();
        TutorialDownward();
        allowSwipeTopBottom = false;
        // Lowering wins over a rise still under way; both at once would pull against each other.
        animirajNaGore = false;
        animirajNaDole = true;
    } else if (Contains(boxName, "ButtonSetColor")) {
        PlayClick();
        if (spriteForColor) customColorPicked = spriteForColor->tint;
        SetMyColor();
        if (dialogCon) dialogCon->TurnOffAllDialogs();
        allowSwipeLeftRight = true;
    }
}

void PaintScreen::CloseChooser() {
    pokreniSklanjanje();
    SetModeButtonColliders(false);
    animated = false;
    ZameniMesta();
}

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

void PaintScreen::SetModeButtonColliders(bool enabled) {
    for (GameObject* button : {ShadesButton, StandardButton, MyPalleteButton})
        if (button)
            if (auto* collider = button->GetComponent<BoxCollider>()) collider->SetEnabled(enabled);
}

void PaintScreen::ToogleMusic() {
    Preferences& prefs = GetEngine().Prefs();
    if (musicOnOff[0]) musicOnOff[0]->SetActive(music);
    if (musicOnOff[1]) musicOnOff[1]->SetActive(!music);
    if (music) {
        prefs.SetString(keys::MusicOn, keys::Marker);
        if (soundCtrl) soundCtrl->PustiLoop(clips::Music);
    } else {
        prefs.DeleteKey(keys::MusicOn);
        if (soundCtrl) soundCtrl->ZaustaviLoop(clips::Music);
    }
}

void PaintScreen::Share() {
    BucketModeBool = false;
    MyPalleteModeBool = false;
    if (paintControl) paintControl->shareFunction();
}

}  // namespace tinta
