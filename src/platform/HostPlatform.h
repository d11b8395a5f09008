// What the app needs from the machine it runs on beyond windows and sound: toasts, links, the
// system language, network and installed-app checks, keeping the screen awake, quitting.
#pragma once

#include <string>
#include <vector>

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

// The host of headless runs: answers from fixed settings and records every call.
class RecordingHostPlatform final : public HostPlatform {
public:
    std::string locale = "en_US.UTF-8";  // reported system locale
    bool online = false;                 // reported reachability
    std::vector<std::string> calls;      // "toast:<text>", "url:<url>", "screen-on:1", "quit"

    void ShowToast(const std::string& text) override { calls.push_back("toast:" + text); }
    void OpenUrl(const std::string& url) override { calls.push_back("url:" + url); }
    std::string SystemLocale() const override { return locale; }
    bool IsOnline() const override { return online; }
    bool IsAppInstalled(const std::string&) const override { return false; }
    void KeepScreenOn(bool on) override { calls.push_back(on ? "screen-on:1" : "screen-on:0"); }
    void Quit() override { calls.push_back("quit"); }
};

}  // namespace tinta
