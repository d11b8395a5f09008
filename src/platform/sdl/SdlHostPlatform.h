// The desktop host: toasts kept for the window to draw as a short line over the app, links opened
// by the system handler, the language from the environment, network and installed-app checks.
#pragma once

#include <string>
#include <vector>

#include "platform/HostPlatform.h"
#include "platform/io/DesktopFileChooser.h"

namespace tinta {

class SdlHostPlatform final : public HostPlatform {
public:
    static constexpr double ToastSeconds = 2.5;  // how long a toast stays on screen

    void ShowToast(const std::string& text) override;
    void OpenUrl(const std::string& url) override;
    std::string SystemLocale() const override;
    bool IsOnline() const override;
    bool IsAppInstalled(const std::string& appId) const override;
    void KeepScreenOn(bool on) override;
    void Quit() override { quitRequested = true; }
    bool StartPictureChooser(const std::string& title) override { return chooser.Start(title); }
    std::optional<std::string> TakeChosenPicture() override { return chooser.Take(); }

    bool QuitRequested() const { return quitRequested; }
    // The toast to show at wall time `now` (seconds), empty when none.
    std::string ActiveToast(double now);
    // Seconds from `now` until the toast shown changes (it is drawn whole until it goes); infinite
    // when none is shown.
    double SecondsUntilToastChange(double now) const;

    // The first non-empty of LANGUAGE (its first entry), LC_ALL, LC_MESSAGES, LANG; "C" is no
    // language and is skipped.
    static std::string LocaleFromEnvironment();
    // <dir>/applications/<appId>.desktop in XDG_DATA_HOME (or ~/.local/share) and XDG_DATA_DIRS.
    static std::vector<std::string> DesktopFileCandidates(const std::string& appId);

private:
    std::string toast;
    double toastShownAt = -1;  // wall seconds; -1 = not yet placed on screen
    bool quitRequested = false;
    DesktopFileChooser chooser;
};

}  // namespace tinta
