// The browser as host: toasts as a line over the canvas, links in a new tab, the browser's language,
// its online state, a screen wake lock, and shared pictures handed to the user as downloads.
#pragma once

#include "platform/HostPlatform.h"

namespace tinta {

class WebHostPlatform final : public HostPlatform {
public:
    static constexpr double ToastSeconds = 2.5;  // how long a toast stays on screen

    void ShowToast(const std::string& text) override;
    void OpenUrl(const std::string& url) override;
    std::string SystemLocale() const override;
    bool IsOnline() const override;
    // A page cannot see the apps of the machine.
    bool IsAppInstalled(const std::string&) const override { return false; }
    void KeepScreenOn(bool on) override;
    void Quit() override { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    // No pictures folder a page could write to: a shared picture is downloaded.
    std::string SharedPicturesFolder() const override { return {}; }
    std::string SharePicture(std::span<const uint8_t> png, const std::string& name) override;
    void OpenSharedPicturesFolder() override {}

private:
    bool quitRequested = false;
};

}  // namespace tinta
