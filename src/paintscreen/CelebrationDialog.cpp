#include "paintscreen/CelebrationDialog.h"

#include "core/DialogsControl.h"
#include "core/SoundControl.h"
#include "core/text/TextIds.h"
#include "core/text/xmlParser.h"
#include "paintscreen/PaintScreen.h"
#include "platform/text/TextMesh.h"

namespace tinta {

CelebrationDialog::CelebrationDialog()
    : TouchButtonComponent({.clickSound = ClickSound::IfNameIsButton,
                            .backKey = BackKeyRule::Always,
                            .marksDialogActive = true}) {
    AddButton(CloseButtonName, NameTest::Exact, [this](const std::string&) { BackAction(); });
    AddButton(KeepColouringButtonName, NameTest::Exact, [this](const std::string&) { BackAction(); });
    AddButton(FiltersButtonName, NameTest::Exact, [this](const std::string&) {
        // Closed first: the finishing routine saves and switches screens with no dialog over them.
        BackAction();
        if (paintScreen) paintScreen->Share();
    });
}

void CelebrationDialog::OnEnable() {
    TouchButtonComponent::OnEnable();  // looks up the sound player
    // Read at each showing: the texts have no slots of their own, and the language may have changed.
    const auto fill = [this](TextMesh* text, TextId id) {
        if (text && xml) text->text = xml->VratiMiTekst(static_cast<int>(id));
    };
    fill(title, TextId::WellDone);
    fill(message, TextId::PictureReady);
    fill(filtersLabel, TextId::FiltersTitle);
    fill(keepColouringLabel, TextId::KeepColouring);
    if (soundCtrl) soundCtrl->PustiZvuk(clips::Celebration);
}

void CelebrationDialog::BackAction() {
    if (dialogCon) dialogCon->TurnOffAllDialogs();
}

}  // namespace tinta
