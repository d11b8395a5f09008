/*
 * Asks before clearing the player's own colours. Its three buttons all end by closing this dialog
 * and opening the settings dialog; yes first deletes the stored colours and has the paint screen
 * reload them.
 */
#include "paintscreen/AreYouSureDialogResetColors.h"

#include "core/DialogsControl.h"
#include "core/StoredKeys.h"
#include "core/ui/ButtonNames.h"
#include "paintscreen/PaintScreen.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/io/Preferences.h"

namespace tinta {

AreYouSureDialogResetColors::AreYouSureDialogResetColors()
    : TouchButtonComponent({.clickSound = ClickSound::IfNameIsButton,
                            .backKey = BackKeyRule::Always,
                            .marksDialogActive = true}) {
    auto backToSettings = [this](const std::string&) {
        BackAction();
        // Opened after BackAction, which turns off all dialogs and would close the settings too.
        if (dialogCon) dialogCon->EnableDialog(dialogs::Settings);
    };
    AddButton(buttons::Close, NameTest::Contains, backToSettings);
    AddButton(buttons::Yes, NameTest::Contains, [this, backToSettings](const std::string& name) {
        ClearMyPallete();
        backToSettings(name);
    });
    AddButton(buttons::No, NameTest::Contains, backToSettings);
}

// The stored keys go first, because ReadMyColors then finds the slots without saved values and
// SetUpMyColors shows that. With no paint screen attached, the stored colours are deleted all the
// same.
void AreYouSureDialogResetColors::ClearMyPallete() {
    LogLine("Brisi Pallete");
    Preferences& prefs = GetEngine().Prefs();
    for (int slot = 0; slot < palette::MyColorCount; ++slot) {
        const std::string key = stored::MyColorKey(slot);
        if (prefs.HasKey(key)) prefs.DeleteKey(key);
    }
    if (!paintScreen) return;
    paintScreen->ReadMyColors();
    paintScreen->SetUpMyColors();
}

// The back key only closes: it does not lead back to the settings dialog.
void AreYouSureDialogResetColors::BackAction() {
    if (dialogCon) dialogCon->TurnOffAllDialogs();
}

}  // namespace tinta
