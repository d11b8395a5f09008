#include "settings/InterstitialDialog.h"

#include <random>

#include "core/DialogsControl.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "settings/StoreLink.h"

namespace tinta {

InterstitialDialog::InterstitialDialog()
    : TouchButtonComponent({.clickSound = ClickSound::None,
                            .backKey = BackKeyRule::Always,
                            .pressAnimation = PressAnimation::None,
                            .marksDialogActive = true}) {
    // Both tests run on every click, not only the first match: "" is contained in every name.
    AddButton("", NameTest::Contains, [this](const std::string& name) {
        LogLine("InterstitialDialog: " + name);
        if (name.find(CloseButtonName) != std::string::npos) BackAction();
        if (name.find(DownloadButtonName) != std::string::npos) OpenStoreLink(GetEngine());
    });
}

void InterstitialDialog::OnEnable() {
    TouchButtonComponent::OnEnable();
    static std::minstd_rand random{std::random_device{}()};
    const int shown = std::uniform_int_distribution<int>(0, 2)(random);
    // The other two are hidden here, not when the dialog closes: a child switched off while its parent
    // is being switched off is not told, and would go on being drawn.
    for (int i = 0; i < 3; ++i)
        if (pozadine[i]) pozadine[i]->SetActive(i == shown);
}

void InterstitialDialog::BackAction() {
    if (dialogCon) dialogCon->TurnOffAllDialogs();
}

}  // namespace tinta
