/*
 * Answers the app's questions to a Linux-style desktop and passes its requests on, using SDL,
 * environment variables and the network interface list. Toasts are the only state handled here:
 * ShowToast stores a text, ActiveToast starts its clock when first asked and later clears it, and
 * SecondsUntilToastChange tells how long a caller may wait before asking again.
 */
#include "platform/sdl/SdlHostPlatform.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <sstream>

#include "platform/Log.h"

namespace tinta {

namespace {

// An unset variable reads as empty, since a std::string must not be built from a null pointer.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

}  // namespace

void SdlHostPlatform::ShowToast(const std::string& text) {
    toast = text;
    // -1 means not shown yet, so time before the first ActiveToast call doesn't shorten the toast.
    // A new text replaces the current one and gets its full time.
    toastShownAt = -1;
}

std::string SdlHostPlatform::ActiveToast(double now) {
    if (toast.empty()) return {};
    if (toastShownAt < 0) toastShownAt = now;
    if (now - toastShownAt > ToastSeconds) toast.clear();
    return toast;
}

double SdlHostPlatform::SecondsUntilToastChange(double now) const {
    if (toast.empty()) return std::numeric_limits<double>::infinity();
    // Not displayed yet, so the change is due at once.
    if (toastShownAt < 0) return 0;
    return std::max(0.0, toastShownAt + ToastSeconds - now);
}

void SdlHostPlatform::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) LogLine("host: cannot open " + url + ": " + SDL_GetError());
}

std::string SdlHostPlatform::LocaleFromEnvironment() {
    std::string language = Env("LANGUAGE");
    // LANGUAGE may hold a priority list; "de:fr" is cut to "de", and a value without a colon stays
    // whole.
    language = language.substr(0, language.find(':'));
    for (const std::string& value : {language, Env("LC_ALL"), Env("LC_MESSAGES"), Env("LANG")})
        if (!value.empty() && value != "C" && value != "POSIX") return value;
    return "en_US.UTF-8";
}

std::string SdlHostPlatform::SystemLocale() const {
    return LocaleFromEnvironment();
}

// Looks only at local interfaces and contacts no server: one that is up, running, not loopback and
// has an IPv4 or IPv6 address is enough.
bool SdlHostPlatform::IsOnline() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool online = false;
    for (ifaddrs* i = list; i && !online; i = i->ifa_next)
        online = i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) &&
                 !(i->ifa_flags & IFF_LOOPBACK) &&
                 (i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6);
    freeifaddrs(list);
    return online;
}

// Lists the user's folder before the system ones. With XDG_DATA_HOME and XDG_DATA_DIRS unset, id
// "foo" gives ~/.local/share/applications/foo.desktop, then the same under /usr/local/share and
// /usr/share.
std::vector<std::string> SdlHostPlatform::DesktopFileCandidates(const std::string& appId) {
    std::vector<std::string> dirs;
    const std::string dataHome = Env("XDG_DATA_HOME");
    if (!dataHome.empty())
        dirs.push_back(dataHome);
    else if (!Env("HOME").empty())
        dirs.push_back(Env("HOME") + "/.local/share");
    std::string dataDirs = Env("XDG_DATA_DIRS");
    if (dataDirs.empty()) dataDirs = "/usr/local/share:/usr/share";
    std::stringstream parts(dataDirs);
    for (std::string dir; std::getline(parts, dir, ':');)
        if (!dir.empty()) dirs.push_back(dir);
    std::vector<std::string> files;
    for (const std::string& dir : dirs) files.push_back(dir + "/applications/" + appId + ".desktop");
    return files;
}

bool SdlHostPlatform::IsAppInstalled(const std::string& appId) const {
    // An id that could climb out of the folder is no app id.
    if (appId.empty() || appId.find('/') != std::string::npos || appId.find("..") != std::string::npos)
        return false;
    // With an error code the file check doesn't throw; a path that can't be examined counts as
    // absent.
    std::error_code ec;
    for (const std::string& file : DesktopFileCandidates(appId))
        if (std::filesystem::is_regular_file(file, ec)) return true;
    return false;
}

void SdlHostPlatform::KeepScreenOn(bool on) {
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

}  // namespace tinta
