#include "platform/web/WebHostPlatform.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace tinta {

namespace {

EM_JS(void, ShowToastLine, (const char* text, double seconds), {
    const toast = document.getElementById('toast');
    if (!toast) return;
    toast.textContent = UTF8ToString(text);
    toast.hidden = false;
    clearTimeout(toast.hideTimer);
    toast.hideTimer = setTimeout(() = > { toast.hidden = true; }, seconds * 1000);
});

EM_JS(void, OpenLink, (const char* url), { window.open(UTF8ToString(url), '_blank', 'noopener'); });

EM_JS(char*, BrowserLanguage, (), {
    const language = (navigator.languages && navigator.languages[0]) || navigator.language || 'en';
    const size = lengthBytesUTF8(language) + 1;
    const copy = _malloc(size);
    stringToUTF8(language, copy, size);
    return copy;
});

EM_JS(int, BrowserOnline, (), { return navigator.onLine ? 1 : 0; });

// The lock ends when the page is hidden; it is asked for again when the page shows.
EM_JS(void, KeepAwake, (int on), {
    const page = Module['tintaWakeLock'] = Module['tintaWakeLock'] || {};
    page.wanted = !!on;
    const request = () = > {
        if (!page.wanted || !navigator.wakeLock || document.hidden) return;
        navigator.wakeLock.request('screen').then(lock = > { page.lock = lock; }).catch(() = > {});
    };
    if (!page.listening) {
        page.listening = true;
        document.addEventListener('visibilitychange', request);
    }
    if (on) {
        request();
    } else if (page.lock) {
        page.lock.release();
        page.lock = null;
    }
});

EM_JS(void, Download, (const uint8_t* bytes, int size, const char* name), {
    const blob = new Blob([HEAPU8.slice(bytes, bytes + size)], {
        type:
            'image/png'
    });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() = > URL.revokeObjectURL(link.href), 60000);
});

}  // namespace

void WebHostPlatform::ShowToast(const std::string& text) {
    ShowToastLine(text.c_str(), ToastSeconds);
}

void WebHostPlatform::OpenUrl(const std::string& url) {
    OpenLink(url.c_str());
}

std::string WebHostPlatform::SystemLocale() const {
    const std::unique_ptr<char, void (*)(void*)> language(BrowserLanguage(), std::free);
    return language ? language.get() : "en";
}

bool WebHostPlatform::IsOnline() const {
    return BrowserOnline() != 0;
}

void WebHostPlatform::KeepScreenOn(bool on) {
    KeepAwake(on ? 1 : 0);
}

std::string WebHostPlatform::SharePicture(std::span<const uint8_t> png, const std::string& name) {
    if (png.empty()) return {};
    const std::string file = name + ".png";
    Download(png.data(), static_cast<int>(png.size()), file.c_str());
    return file;
}

}  // namespace tinta
