// The host of headless runs and tests: answers from fixed settings and records every call.
#pragma once

#include <string>
#include <vector>

#include "platform/HostPlatform.h"

namespace tinta {

class RecordingHostPlatform final : public HostPlatform {
public:
    std::string locale = "en_US.UTF-8";  // reported system locale
    bool online = false;                 // reported reachability
    std::vector<std::string> calls;      // "toast:<text>", "url:<url>", "screen-on:1", "quit", "share:<file>"

    void ShowToast(const std::string& text) override { calls.push_back("toast:" + text); }
    void OpenUrl(const std::string& url) override { calls.push_back("url:" + url); }
    std::string SystemLocale() const override { return locale; }
    bool IsOnline() const override { return online; }
    bool IsAppInstalled(const std::string&) const override { return false; }
    void KeepScreenOn(bool on) override { calls.push_back(on ? "screen-on:1" : "screen-on:0"); }
    void Quit() override { calls.push_back("quit"); }
    std::string SharePicture(std::span<const uint8_t> png, const std::string& name) override {
        std::string file = HostPlatform::SharePicture(png, name);
        calls.push_back("share:" + file);
        return file;
    }
};

}  // namespace tinta
