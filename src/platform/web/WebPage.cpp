#include "platform/web/WebPage.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Texture.h"
#include "platform/web/WebBrowser.h"

namespace tinta {

namespace {

constexpr const char* Canvas = "#canvas";

// WheelEvent deltas come in pixels, lines or pages; a notch of a wheel is about this much of each.
constexpr double PixelsPerNotch = 100;
constexpr double LinesPerNotch = 3;

// Keys by the engine's lower-case names; the browser's Escape and its back gesture are the back key.
std::string KeyName(const char* key) {
    std::string name = key;
    if (name == "Escape" || name == "GoBack" || name == "BrowserBack") return "escape";
    if (name.rfind("Arrow", 0) == 0) name = name.substr(5);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

}  // namespace

WebPage::WebPage(Engine& engine) : engine(engine) {
    emscripten_set_touchstart_callback(Canvas, this, true, OnTouch);
    emscripten_set_touchmove_callback(Canvas, this, true, OnTouch);
    emscripten_set_touchend_callback(Canvas, this, true, OnTouch);
    emscripten_set_touchcancel_callback(Canvas, this, true, OnTouch);
    emscripten_set_mousedown_callback(Canvas, this, true, OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, true, OnMouse);
    emscripten_set_mousemove_callback(Canvas, this, true, OnMouse);
    emscripten_set_wheel_callback(Canvas, this, true, OnWheel);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, OnKey);
    emscripten_set_visibilitychange_callback(this, true, OnVisibility);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, OnResize);
    FitCanvas();
}

void WebPage::FitCanvas() {
    emscripten_get_element_css_size(Canvas, &cssWidth, &cssHeight);
    cssWidth = std::max(1.0, cssWidth);
    cssHeight = std::max(1.0, cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    if (width == pixelWidth && height == pixelHeight) return;
    pixelWidth = width;
    pixelHeight = height;
    engine.SetScreenSize(pixelWidth, pixelHeight);
}

WebPage::Point WebPage::FromCss(double x, double y) const {
    return {static_cast<float>(x * pixelWidth / cssWidth),
            static_cast<float>(pixelHeight - y * pixelHeight / cssHeight)};
}

void WebPage::Present(const Texture& frame) {
    // The frame's rows run bottom-up, the canvas's top-down.
    const size_t row = static_cast<size_t>(frame.Width()) * 4;
    rows.resize(row * frame.Height());
    const uint8_t* src = frame.Bytes().data();
    for (int y = 0; y < frame.Height(); ++y)
        std::memcpy(rows.data() + static_cast<size_t>(y) * row,
                    src + static_cast<size_t>(frame.Height() - 1 - y) * row, row);
    tinta_put_frame(rows.data(), frame.Width(), frame.Height());
}

int WebPage::OnTouch(int type, const EmscriptenTouchEvent* event, void* userData) {
    auto& page = *static_cast<WebPage*>(userData);
    Input& input = page.engine.GetInput();
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (!touch.isChanged) continue;
        const Point p = page.FromCss(touch.targetX, touch.targetY);
        const int source = static_cast<int>(touch.identifier & 0x3fffffff);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) input.QueueFingerDown(source, {p.x, p.y});
        if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) input.QueueFingerMove(source, {p.x, p.y});
        if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL)
            input.QueueFingerUp(source, {p.x, p.y});
    }
    return true;  // no mouse copies of the touches, no page scroll or zoom
}

int WebPage::OnMouse(int type, const EmscriptenMouseEvent* event, void* userData) {
    auto& page = *static_cast<WebPage*>(userData);
    Input& input = page.engine.GetInput();
    const Point p = page.FromCss(event->targetX, event->targetY);
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        input.QueueMouseMove({p.x, p.y});
    } else if (event->button == 0) {
        input.QueueMouseButton(type == EMSCRIPTEN_EVENT_MOUSEDOWN, {p.x, p.y});
    }
    return type != EMSCRIPTEN_EVENT_MOUSEUP;  // a release elsewhere on the page stays the page's too
}

int WebPage::OnWheel(int, const EmscriptenWheelEvent* event, void* userData) {
    auto& page = *static_cast<WebPage*>(userData);
    const double perNotch = event->deltaMode == DOM_DELTA_PIXEL  ? PixelsPerNotch
                            : event->deltaMode == DOM_DELTA_LINE ? LinesPerNotch
                                                                 : 1;
    const Point p = page.FromCss(event->mouse.targetX, event->mouse.targetY);
    // The browser counts a turn towards the user as positive; the engine counts it away from them.
    page.engine.GetInput().QueueWheel(
        {static_cast<float>(-event->deltaX / perNotch), static_cast<float>(-event->deltaY / perNotch)},
        {p.x, p.y});
    return true;
}

int WebPage::OnKey(int type, const EmscriptenKeyboardEvent* event, void* userData) {
    if (event->repeat) return false;
    auto& page = *static_cast<WebPage*>(userData);
    page.engine.GetInput().QueueKey(KeyName(event->key), type == EMSCRIPTEN_EVENT_KEYDOWN);
    return false;  // the page's own keys (reload, zoom) keep working
}

int WebPage::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* userData) {
    Engine& engine = static_cast<WebPage*>(userData)->engine;
    // A hidden page may never come back (the tab closed, the phone killed it): it saves as an app
    // going to the background does.
    if (event->hidden && !engine.IsPaused()) {
        engine.SendApplicationPause(true);
        tinta_persist();  // no frame runs while hidden
    }
    if (!event->hidden && engine.IsPaused()) engine.SendApplicationPause(false);
    return false;
}

int WebPage::OnResize(int, const EmscriptenUiEvent*, void* userData) {
    static_cast<WebPage*>(userData)->FitCanvas();
    return false;
}

}  // namespace tinta
