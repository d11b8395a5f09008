/*
 * Works out where the window opens and keeps its last placement as four integers in the
 * preferences. Load returns what was stored without judging it, so callers test it with Fits
 * before use.
 */
#include "platform/sdl/SdlWindowPlacement.h"

#include <algorithm>
#include <cmath>

#include "platform/io/Preferences.h"

namespace tinta {

namespace {

// Named apart from the app's own keys, which the app alone reads and writes.
constexpr const char* KeyX = "desktop.window.x";
constexpr const char* KeyY = "desktop.window.y";
constexpr const char* KeyWidth = "desktop.window.width";
constexpr const char* KeyHeight = "desktop.window.height";

}  // namespace

WindowRect SdlWindowPlacement::Fitted(const WindowRect& usable) {
    // A usable area of 1920 × 1040 gives height 936 and width 527 (526.5 rounded), placed at 696,
    // 52 from its corner.
    int height = static_cast<int>(std::lround(usable.height * HeightShare));
    int width = static_cast<int>(std::lround(height * 9.0 / 16));
    // A screen narrower than 9:16 (a portrait monitor) limits the width instead.
    const int widest = static_cast<int>(std::lround(usable.width * HeightShare));
    // An area of 540 × 1200 asks for 608 × 1080, but the widest is 486, so the window becomes 486
    // × 864.
    if (width > widest) {
        width = widest;
        height = static_cast<int>(std::lround(width * 16.0 / 9));
    }
    width = std::max(1, width);
    height = std::max(1, height);
    return {usable.x + (usable.width - width) / 2, usable.y + (usable.height - height) / 2, width, height};
}

bool SdlWindowPlacement::Fits(const WindowRect& window, const std::vector<WindowRect>& usable) {
    if (window.width < MinWidth || window.height < MinHeight) return false;
    // Touching an edge still fits; a window spread over two displays fits neither.
    return std::any_of(usable.begin(), usable.end(), [&](const WindowRect& area) {
        return window.x >= area.x && window.y >= area.y && window.x + window.width <= area.x + area.width &&
               window.y + window.height <= area.y + area.height;
    });
}

std::optional<WindowRect> SdlWindowPlacement::Load(const Preferences& prefs) {
    // All four keys must be there; a partly stored placement counts as none.
    for (const char* key : {KeyX, KeyY, KeyWidth, KeyHeight})
        if (!prefs.HasKey(key)) return std::nullopt;
    return WindowRect{prefs.GetInt(KeyX), prefs.GetInt(KeyY), prefs.GetInt(KeyWidth),
                      prefs.GetInt(KeyHeight)};
}

void SdlWindowPlacement::Save(Preferences& prefs, const WindowRect& window) {
    prefs.SetInt(KeyX, window.x);
    prefs.SetInt(KeyY, window.y);
    prefs.SetInt(KeyWidth, window.width);
    prefs.SetInt(KeyHeight, window.height);
}

}  // namespace tinta
