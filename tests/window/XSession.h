// A private X server (Xvfb) for the window tests and the few requests a test needs to act as the user
// and the window manager: pointer clicks through XTEST, resizing, the close request, screenshots.
#pragma once

#include <string>

#include "platform/io/Png.h"

struct _XDisplay;

namespace tinta::testing {

struct WindowGeometry {
    int x = 0;       // left edge on the screen, pixels
    int y = 0;       // top edge on the screen, pixels
    int width = 0;   // pixels
    int height = 0;  // pixels
};

class XSession {
public:
    // Starts Xvfb with one screen of width × height pixels; Ready() tells whether it came up.
    XSession(int width, int height);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool Ready() const { return display != nullptr; }
    const std::string& Reason() const { return reason; }  // why the server is not ready
    const std::string& DisplayName() const { return name; }

    // The top-level window named `title`, waiting up to `seconds` for it to be mapped; 0 when none.
    unsigned long WaitForWindow(const std::string& title, double seconds);
    WindowGeometry Geometry(unsigned long window);
    // Asks for a new size (and place), as a window manager would, and waits until the window has it.
    bool Resize(unsigned long window, int width, int height, double seconds);
    bool MoveResize(unsigned long window, const WindowGeometry& to, double seconds);
    // Left button down and up at a point of the window (pixels from its top-left corner).
    void Click(unsigned long window, int x, int y);
    // The same sent at once, move, press and release, so the program polls all three in one frame.
    void QuickClick(unsigned long window, int x, int y);
    // The left button pressed at one point of the window, moved in a straight line to another over
    // `seconds` and released there, as a hand moves a mouse.
    void Drag(unsigned long window, int x1, int y1, int x2, int y2, double seconds);
    // Wheel notches at a point of the window: positive turns away from the user (X buttons 4 and 5).
    void Wheel(unsigned long window, int x, int y, int notches);
    // The window manager's close request (WM_DELETE_WINDOW).
    void RequestClose(unsigned long window);
    // Width and height of the first icon the window gives the window manager (_NET_WM_ICON); 0 × 0
    // for none.
    WindowGeometry IconSize(unsigned long window);
    // The window's pixels, RGB rows bottom-up like the app's frames.
    DecodedImage Screenshot(unsigned long window);

private:
    // The pointer moved to a point of the window (not yet sent to the server).
    void MoveTo(unsigned long window, int x, int y);
    // The pointer moved to a point of the window and the left button pressed there.
    void PressAt(unsigned long window, int x, int y);

    _XDisplay* display = nullptr;
    int serverPid = -1;
    std::string name;
    std::string reason;
};

}  // namespace tinta::testing
