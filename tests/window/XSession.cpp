/*
 * Starts a virtual X server as a child process, connects to it as an ordinary client, and then
 * plays both the user and the window manager for a program under test. The constructor leaves an
 * open connection only when each step succeeded, so a caller checks Ready() before calling
 * anything that talks to the server. WaitForWindow yields the window id that the other calls take.
 * Input calls turn window points into screen points and end with XSync, so the server has
 * processed the events by the time they return.
 */
#include "window/XSession.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace tinta::testing {

namespace {

constexpr int ServerStartMilliseconds = 5000;
int lastError = 0;  // the code of the last X error, 0 = none

// Seconds on a clock that never steps back, so the deadlines built from it hold even if the system
// time is changed.
double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// A server without a window manager maps every top-level window as a child of the root.
Window FindNamed(Display* display, Window parent, const std::string& title) {
    Window root = 0, up = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) return 0;
    Window found = 0;
    // Children come in stacking order from the bottom, so of two viewable windows with the same
    // title the lower one is returned.
    for (unsigned i = 0; i < count && !found; ++i) {
        char* windowName = nullptr;
        XWindowAttributes attributes;
        // A window that is named but not yet mapped is passed over, which lets WaitForWindow keep
        // polling until it can be seen.
        if (XFetchName(display, children[i], &windowName) && windowName && title == windowName &&
            XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
            found = children[i];
        if (windowName) XFree(windowName);
    }
    if (children) XFree(children);
    return found;
}

// Xlib's default handler ends the process on any error; a test reports it instead.
int RecordError(Display*, XErrorEvent* e) {
    // Returning lets Xlib go on: the call that failed then reports failure, which Geometry and
    // Screenshot turn into an empty result, for example when the window is already gone.
    lastError = e->error_code;
    return 0;
}

}  // namespace

XSession::XSession(int width, int height) {
    int ready[2];
    if (pipe(ready) != 0) {
        reason = "no pipe for Xvfb";
        return;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string fd = std::to_string(ready[1]);
    serverPid = fork();
    if (serverPid == 0) {
        close(ready[0]);
        // The kernel kills the server when its parent dies, so a crashed test that never reaches
        // the destructor leaves no server running. The setting survives the exec.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        // Reached only when exec fails. Exiting closes the child's write end, so the parent reads
        // end of file and finds no number; _exit also skips the exit handlers and stream buffers
        // copied from the parent.
        _exit(127);
    }
    // While the parent held this end open, a dead child would not produce end of file and the poll
    // below would run to its full timeout.
    close(ready[1]);
    if (serverPid < 0) {
        close(ready[0]);
        reason = "cannot fork for Xvfb";
        return;
    }
    // Xvfb writes its display number once it accepts clients; nothing means it did not start.
    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    char c = 0;
    // Ends at the newline, at end of file or on a timeout, which applies to each wait for a byte.
    // Reading "99" and a newline gives the display name ":99".
    while (poll(&wait, 1, ServerStartMilliseconds) > 0 && read(ready[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(ready[0]);
    if (number.empty()) {
        reason = "Xvfb did not start (is it installed? scripts/install-deps.sh installs it)";
        return;
    }
    name = ":" + number;
    XSetErrorHandler(RecordError);
    display = XOpenDisplay(name.c_str());
    int event = 0, error = 0, major = 0, minor = 0;
    if (!display) {
        reason = "cannot connect to Xvfb on " + name;
    } else if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        reason = "Xvfb has no XTEST extension";
        XCloseDisplay(display);
        // Null makes Ready() false and keeps the destructor from closing the connection a second
        // time.
        display = nullptr;
    }
}

XSession::~XSession() {
    // The connection closes before the server is stopped, because Xlib ends the process when it
    // finds its server gone.
    if (display) XCloseDisplay(display);
    // The guard matters: kill with -1, the value after a failed fork, would signal every process
    // this one may signal. A server that started but failed a later step is stopped here too, and
    // waitpid reaps it.
    if (serverPid > 0) {
        kill(serverPid, SIGTERM);
        waitpid(serverPid, nullptr, 0);
    }
}

unsigned long XSession::WaitForWindow(const std::string& title, double seconds) {
    const double end = Now() + seconds;
    // The search runs at least once, even with zero seconds.
    do {
        if (Window w = FindNamed(display, DefaultRootWindow(display), title)) return w;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (Now() < end);
    return 0;
}

WindowGeometry XSession::Geometry(unsigned long window) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(display, window, &a)) return {};
    return {a.x, a.y, a.width, a.height};
}

bool XSession::Resize(unsigned long window, int width, int height, double seconds) {
    // The present position is passed back unchanged, so only the size differs.
    const WindowGeometry g = Geometry(window);
    return MoveResize(window, {g.x, g.y, width, height}, seconds);
}

bool XSession::MoveResize(unsigned long window, const WindowGeometry& to, double seconds) {
    XMoveResizeWindow(display, window, to.x, to.y, to.width, to.height);
    XSync(display, False);
    const double end = Now() + seconds;
    do {
        const WindowGeometry g = Geometry(window);
        if (g.x == to.x && g.y == to.y && g.width == to.width && g.height == to.height) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (Now() < end);
    return false;
}

void XSession::MoveTo(unsigned long window, int x, int y) {
    int rootX = 0, rootY = 0;
    Window child = 0;
    // XTEST takes screen positions: for a window at (100, 50), the point (10, 20) becomes (110,
    // 70).
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
}

// Leaves the button down; Click and Drag each send the release.
void XSession::PressAt(unsigned long window, int x, int y) {
    MoveTo(window, x, y);
    // Sends the motion before the pause; otherwise it could sit in Xlib's buffer and arrive
    // together with the press.
    XSync(display, False);
    // As a hand does, the pointer rests on the point a moment before it presses.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XSync(display, False);
}

void XSession::Click(unsigned long window, int x, int y) {
    PressAt(window, x, y);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
}

void XSession::QuickClick(unsigned long window, int x, int y) {
    MoveTo(window, x, y);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
}

void XSession::Drag(unsigned long window, int x1, int y1, int x2, int y2, double seconds) {
    PressAt(window, x1, y1);
    int fromX = 0, fromY = 0, toX = 0, toY = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x1, y1, &fromX, &fromY, &child);
    // Both ends are fixed in screen coordinates before the motion starts, so the path stays
    // straight even if the drag moves the window itself.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x2, y2, &toX, &toY, &child);
    constexpr int StepMilliseconds = 16;  // about one motion event a frame
    // Half a second gives 500 / 16 = 31 steps. At least one step is kept so that a drag of zero
    // seconds still reaches its end.
    const int steps = std::max(1, static_cast<int>(seconds * 1000 / StepMilliseconds));
    for (int i = 1; i <= steps; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(StepMilliseconds));
        // Multiplying before dividing keeps the integer fractions: from 100 to 200 in 31 steps,
        // the first lands on 103 and the last exactly on 200.
        XTestFakeMotionEvent(display, -1, fromX + (toX - fromX) * i / steps,
                             fromY + (toY - fromY) * i / steps, CurrentTime);
        XSync(display, False);
    }
    // The last position must be read before the release, as a hand rests before letting go.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
}

void XSession::Wheel(unsigned long window, int x, int y, int notches) {
    MoveTo(window, x, y);
    const unsigned button = notches > 0 ? 4 : 5;
    // X reports a wheel notch as a button press and release, so -3 sends three pairs of button 5,
    // and 0 only moves the pointer.
    for (int i = 0; i < std::abs(notches); ++i) {
        XTestFakeButtonEvent(display, button, True, CurrentTime);
        XTestFakeButtonEvent(display, button, False, CurrentTime);
    }
    XSync(display, False);
}

void XSession::RequestClose(unsigned long window) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window. Nothing here waits for the window to close.
    XSendEvent(display, window, False, NoEventMask, &e);
    XSync(display, False);
}

WindowGeometry XSession::IconSize(unsigned long window) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    WindowGeometry size;
    // Offset 0 and length 2 count 32-bit items, so only the leading width and height are fetched,
    // not the pixels. A missing property also returns Success, but with format 0, and the size
    // stays 0 × 0.
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), 0, 2, False,
                           XA_CARDINAL, &type, &format, &items, &left, &data) == Success &&
        data && format == 32 && items == 2) {
        // Xlib hands out format 32 items as longs, even where a long has 64 bits.
        const long* values = reinterpret_cast<const long*>(data);
        size.width = static_cast<int>(values[0]);
        size.height = static_cast<int>(values[1]);
    }
    if (data) XFree(data);
    return size;
}

DecodedImage XSession::Screenshot(unsigned long window) {
    const WindowGeometry g = Geometry(window);
    DecodedImage out;
    if (g.width <= 0 || g.height <= 0) return out;
    XImage* image = XGetImage(display, window, 0, 0, g.width, g.height, AllPlanes, ZPixmap);
    if (!image) return out;
    out.width = g.width;
    out.height = g.height;
    out.channels = 3;
    out.bytes.resize(static_cast<size_t>(g.width) * g.height * 3);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            // Flips the rows: in an image 100 pixels high, the top row y = 0 is stored as row 99.
            uint8_t* d = &out.bytes[(static_cast<size_t>(g.height - 1 - y) * g.width + x) * 3];
            // The shifts fit masks of 0xff0000, 0xff00 and 0xff, with eight bits for each channel.
            d[0] = static_cast<uint8_t>((p & image->red_mask) >> 16);
            d[1] = static_cast<uint8_t>((p & image->green_mask) >> 8);
            d[2] = static_cast<uint8_t>(p & image->blue_mask);
        }
    XDestroyImage(image);
    return out;
}

}  // namespace tinta::testing
