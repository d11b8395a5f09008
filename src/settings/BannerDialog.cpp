/*
 * Turns a tap on the banner's download button into a log line and a call that opens the store
 * link.
 */
#include "settings/BannerDialog.h"

#include "platform/Log.h"
#include "settings/StoreLink.h"

namespace tinta {

BannerDialog::BannerDialog()
    : TouchButtonComponent({.clickSound = ClickSound::None,
                            .backKey = BackKeyRule::None,
                            .pressAnimation = PressAnimation::None,
                            .marksDialogActive = false}) {
    // The test is by substring, so a longer object name that includes this one matches too.
    AddButton(DownloadButtonName, NameTest::Contains, [this](const std::string& name) {
        LogLine("BannerDialog: " + name);
        OpenStoreLink(GetEngine());
    });
}

}  // namespace tinta
