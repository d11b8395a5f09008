// The host of headless runs and tests: answers from fixed settings and records every call.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/HostPlatform.h"

namespace tinta {

class RecordingHostPlatform final : public HostPlatform {
public:
    std::string locale = "en_US.UTF-8";  // reported system locale
    bool online = false;                 // reported reachability
    std::vector<std::string> calls;  // "toast:<text>", "url:<url>", "screen-on:1", "quit", "share:<file>",
                                     // "chooser:<title>"
    // The file a stand-in chooser picks ("" cancels); none: the host has no chooser.
    std::optional<std::string> chooserAnswer;

    void ShowToast(const std::string& text) override { calls.push_back("toast:" + text); }
    void OpenUrl(const std::string& url) override { calls.push_back("url:" + url); }
    std::string SystemLocale() const override { return locale; }
    bool IsOnline() const override { return online; }
    bool IsAppInstalled(const std::string&) const override { return false; }
    void KeepScreenOn(bool on) override { calls.push_back(on ? "screen-on:1" : "screen-on:0"); }
    void Quit() override { calls.push_back("quit"); }
    bool StartPictureChooser(const std::string& title) override {
        if (!chooserAnswer) return false;
        calls.push_back("chooser:" + title);
        chosen = chooserAnswer;
        return true;
    }
    std::optional<std::string> TakeChosenPicture() override { return std::exchange(chosen, std::nullopt); }
    std::string SharePicture(std::span<const uint8_t> png, const std::string& name) override {
        std::string file = HostPlatform::SharePicture(png, name);
        calls.push_back("share:" + file);
        return file;
    }

private:
    std::optional<std::string> chosen;  // the stand-in chooser's answer until taken
};

}  // namespace tinta
