// What the app needs from the machine it runs on beyond windows and sound: toasts, links, the
// system language, network and installed-app checks, keeping the screen awake, quitting, keeping
// a shared picture.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "platform/io/PictureExport.h"
#include "platform/io/XdgUserDirs.h"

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

    // Opens the desktop's file chooser for a picture to colour; false when this host has none.
    virtual bool StartPictureChooser(const std::string& /*title*/) { return false; }
    // Once the chooser has closed: the chosen path, or "" when the user cancelled it.
    virtual std::optional<std::string> TakeChosenPicture() { return std::nullopt; }

    // Where shared pictures are kept; the desktop's: Tinta/ in the user's pictures folder.
    virtual std::string SharedPicturesFolder() const {
        const std::filesystem::path pictures = XdgUserDirs::Pictures();
        return pictures.empty() ? std::string() : (pictures / "Tinta").string();
    }
    // Keeps a copy of a picture (PNG bytes) named after `name` in that folder; the file's path, or
    // empty when it could not be written.
    virtual std::string SharePicture(std::span<const uint8_t> png, const std::string& name) {
        return PictureExport::Save(SharedPicturesFolder(), name, png, std::time(nullptr)).string();
    }
    // Shows that folder in the file manager, made first: an empty folder tells more than an error.
    virtual void OpenSharedPicturesFolder() {
        const std::string folder = SharedPicturesFolder();
        if (folder.empty()) return;
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        OpenUrl(PictureExport::FileUrl(folder));
    }
};

}  // namespace tinta
