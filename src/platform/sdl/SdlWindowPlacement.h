// Where the desktop window opens: a 9:16 portrait fitted to the display's usable area, or the size
// and place the user left it at, as long as that still fits a display.
#pragma once

#include <optional>
#include <vector>

namespace tinta {

class Preferences;

struct WindowRect {
    int x = 0;       // left edge, window points
    int y = 0;       // top edge, window points
    int width = 0;   // window points
    int height = 0;  // window points
};

class SdlWindowPlacement {
public:
    static constexpr double HeightShare = 0.9;  // of the usable height a new window takes
    static constexpr int MinWidth = 180;        // points; smaller remembered windows are not restored
    static constexpr int MinHeight = 320;       // points

    // The portrait window for a display's usable area, centred in it.
    static WindowRect Fitted(const WindowRect& usable);
    // The window lies wholly inside one of the usable areas and is not below the least size.
    static bool Fits(const WindowRect& window, const std::vector<WindowRect>& usable);

    // The remembered placement, when one was saved.
    static std::optional<WindowRect> Load(const Preferences& prefs);
    static void Save(Preferences& prefs, const WindowRect& window);
};

}  // namespace tinta
