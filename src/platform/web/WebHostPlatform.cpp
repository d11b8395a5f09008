/*
 * Forwards the app's host requests to the browser's JavaScript functions, turning strings and
 * flags into C types on the way.
 */
#include "platform/web/WebHostPlatform.h"

#include <cstdlib>
#include <memory>

#include "platform/web/WebBrowser.h"

namespace tinta {

void WebHostPlatform::ShowToast(const std::string& text) {
    tinta_show_toast(text.c_str(), ToastSeconds);
}

void WebHostPlatform::OpenUrl(const std::string& url) {
    tinta_open_link(url.c_str());
}

std::string WebHostPlatform::SystemLocale() const {
    // Released with free, to match its malloc, after the return value has copied the text; null
    // gives "en".
    const std::unique_ptr<char, void (*)(void*)> language(tinta_language(), std::free);
    return language ? language.get() : "en";
}

bool WebHostPlatform::IsOnline() const {
    return tinta_online() != 0;
}

void WebHostPlatform::KeepScreenOn(bool on) {
    tinta_keep_awake(on ? 1 : 0);
}

std::string WebHostPlatform::SharePicture(std::span<const uint8_t> png, const std::string& name) {
    // An empty result means no download was started; otherwise the caller gets the file's name,
    // "cat.png" for "cat", not a path.
    if (png.empty()) return {};
    const std::string file = name + ".png";
    tinta_download(png.data(), static_cast<int>(png.size()), file.c_str());
    return file;
}

}  // namespace tinta
