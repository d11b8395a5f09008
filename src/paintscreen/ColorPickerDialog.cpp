#include "paintscreen/ColorPickerDialog.h"

#include "core/DialogsControl.h"
#include "core/ScreensControl.h"
#include "platform/Engine.h"

namespace tinta {

ColorPickerDialog::ColorPickerDialog()
    : TouchButtonComponent({.clickSound = ClickSound::IfNameIsButton,
                            .backKey = BackKeyRule::Always,
                            .marksDialogActive = true}) {
    // The strip captures read their render targets directly, so no render target stays active to
    // be cleared here.
    AddButton("closeDialog", NameTest::Contains, [this](const std::string&) {
        if (dialogCon) dialogCon->TurnOffAllDialogs();
    });
}

void ColorPickerDialog::BackAction() {
    if (ScreensControl::nextImage) {
        ScreensControl::nextImage = false;
        GetEngine().Scenes().ReloadActiveScene();
        return;
    }
    if (dialogCon) dialogCon->TurnOffAllDialogs();
}

}  // namespace tinta
