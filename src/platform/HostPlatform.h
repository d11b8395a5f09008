// What the app needs from the machine it runs on beyond windows and sound: toasts, links, the
// system language, network and installed-app checks, keeping the screen awake, quitting.
#pragma once

#include <string>

namespace tinta {

class HostPlatform {
public:
    virtual ~HostPlatform() = default;
    virtual void ShowToast(const std::string& text) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    // The user's language as a locale string ("fr_FR.UTF-8", "de", "pt-BR").
    virtual std::string SystemLocale() const = 0;
    virtual bool IsOnline() const = 0;
    virtual bool IsAppInstalled(const std::string& appId) const = 0;
    virtual void KeepScreenOn(bool on) = 0;
    virtual void Quit() = 0;
};

}  // namespace tinta
