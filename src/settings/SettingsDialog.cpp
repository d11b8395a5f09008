/*
 * Lays out and runs the settings stack. Each opening stores the rate marker, places the shown
 * buttons from the top without gaps, picks the card and holder position for their number, then
 * reads the music and language settings back into the icons. The layout depends on the lists the
 * builder fills: pozBut by place, backgrounds and unlockHolderPosition by button count less one.
 * The button handlers are registered in the constructor and mostly close the dialog before opening
 * something else.
 */
#include "settings/SettingsDialog.h"

#include <algorithm>

#include "core/Communication.h"
#include "core/DialogsControl.h"
#include "core/ScreensControl.h"
#include "core/StoredKeys.h"
#include "core/ui/MusicSwitch.h"
#include "platform/Engine.h"
#include "platform/io/Preferences.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {

SettingsDialog::SettingsDialog()
    : TouchButtonComponent({.clickSound = ClickSound::IfNameIsButton,
                            .backKey = BackKeyRule::Always,
                            .marksDialogActive = true}) {
    auto closeAll = [this] {
        if (dialogCon) dialogCon->TurnOffAllDialogs();
    };
    // Makes a handler for one screen number. The returned lambda holds copies of closeAll and
    // screen, so it stays valid after the constructor has returned.
    auto closeAndShow = [this, closeAll](int screen) {
        return [this, closeAll, screen](const std::string&) {
            closeAll();
            if (screenControl) screenControl->EnableScreen(screen);
        };
    };
    AddButton("CloseButton", NameTest::Contains, [closeAll](const std::string&) { closeAll(); });
    AddButton("RateButton", NameTest::Contains, [this](const std::string&) {
        if (Communication::instanca) {
            Communication::instanca->RateGame();
            Communication::instanca->LogFlurryEvent("Rate:Settings");
        }
        GetEngine().Prefs().SetString(keys::IzasaoRate, keys::Marker);
    });
    AddButton("MoreGamesButton", NameTest::Contains, [](const std::string&) {
        if (Communication::instanca) Communication::instanca->MoreGames();
    });
    AddButton("MusicButton", NameTest::Contains, [this](const std::string&) {
        music = !music;
        ToogleMusicButton();
    });
    AddButton("TutorialButton", NameTest::Contains, closeAndShow(screens::Tutorial));
    AddButton("CreditsButton", NameTest::Contains, closeAndShow(screens::About));
    AddButton("LanguageButton", NameTest::Contains, closeAndShow(screens::Language));
    // The dialogs are turned off before the confirmation is enabled; in the other order the
    // confirmation would be turned off with them.
    AddButton("ResetColorsButton", NameTest::Contains, [this, closeAll](const std::string&) {
        closeAll();
        if (dialogCon) dialogCon->EnableDialog(dialogs::ClearOwnPalette);
    });
}

void SettingsDialog::OnEnable() {
    // Opening the dialog counts as having been offered the rate entry, so the stack never shows it.
    GetEngine().Prefs().SetString(keys::IzasaoRate, keys::Marker);
    // Runs after the marker is stored, because the layout tests that key to decide whether the
    // rate button gets a place.
    SetUpButtons();
    TouchButtonComponent::OnEnable();  // dialogActive and the sound player
    // Only the presence of the key counts as "on"; its value is not read.
    music = GetEngine().Prefs().HasKey(keys::MusicOn);
    ToogleMusicButton();
    SetUpLanguageIco();
}

void SettingsDialog::Start() {
    pauza = true;
}

void SettingsDialog::OnApplicationPause(bool paused) {
    // A hidden dialog needs no layout here, since OnEnable does it on the next opening.
    if (!paused && pauza && IsActiveAndEnabled()) SetUpButtons();
}

void SettingsDialog::BackAction() {
    if (dialogCon) dialogCon->TurnOffAllDialogs();
}

// The order of calls sets the order on screen: a shown button takes place activeNum and moves the
// next one down, while a hidden one uses no place. A null button passed as shown still takes up a
// place.
void SettingsDialog::PlaceStacked(int position, bool shown) {
    GameObject* button = buttons[position];
    if (!shown) {
        if (button) button->SetActive(false);
        ++inActiveNum;
        return;
    }
    if (button) {
        button->SetActive(true);
        if (activeNum < static_cast<int>(pozBut.size())) button->SetLocalPosition(pozBut[activeNum]);
    }
    ++activeNum;
}

// With the default flags and the rate marker stored, four buttons are shown and two hidden. Then
// fit is 3, which selects the fourth card and the fourth holder position.
void SettingsDialog::SetUpButtons() {
    activeNum = 0;
    inActiveNum = 0;
    PlaceStacked(RatePosition, !GetEngine().Prefs().HasKey(keys::IzasaoRate));
    PlaceStacked(MoreGamesPosition, moregames);
    PlaceStacked(AlwaysShownPosition, true);
    PlaceStacked(MusicPosition, musicB);
    PlaceStacked(TutorialPosition, tutB);
    PlaceStacked(LanguagePosition, langB);

    for (GameObject* background : backgrounds)
        if (background) background->SetActive(false);
    const size_t fit = activeNum < 1 ? 0 : static_cast<size_t>(activeNum - 1);
    if (fit < backgrounds.size() && backgrounds[fit]) backgrounds[fit]->SetActive(true);
    GameObject* placed = holder ? holder : &Object();
    if (fit < unlockHolderPosition.size()) placed->SetLocalPosition(unlockHolderPosition[fit]);
}

void SettingsDialog::ToogleMusicButton() {
    SetMusicSwitch(music, musicOnOff, GetEngine().Prefs(), soundCtrl);
}

void SettingsDialog::SetUpLanguageIco() {
    const std::string language = GetEngine().Prefs().GetString(keys::Jezik, keys::DefaultLanguage);
    // Bounds the search by both lists, so neither ImenaLok nor flags is read past its end.
    const int n = std::min(static_cast<int>(flags.size()), LanguageCount);
    int a = -1;
    for (int i = 0; i < n; ++i)
        if (ImenaLok[i] == language) a = i;
    // Goes over all flags, so any beyond the language list are switched off too. For an unknown
    // language a stays -1: every flag is hidden and the names keep their former text. The names
    // are also left alone when the matching flag is null.
    for (int i = 0; i < static_cast<int>(flags.size()); ++i) {
        if (!flags[i]) continue;
        flags[i]->SetActive(i == a);
        if (i != a) continue;
        for (TextMesh* name : {imeJezika, imeJezika1})
            if (name) name->text = std::string(Imena[i]);
    }
}

}  // namespace tinta
