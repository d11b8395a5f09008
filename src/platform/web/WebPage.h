// The browser page as the app's window: a canvas at the device's pixel size showing the software
// frame, touch, mouse, wheel and key events turned into engine input, and the page being hidden or
// shown again into going to or returning from the background.
#pragma once

#include <cstdint>
#include <vector>

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;
struct EmscriptenWheelEvent;
struct EmscriptenKeyboardEvent;
struct EmscriptenVisibilityChangeEvent;
struct EmscriptenUiEvent;

namespace tinta {

class Engine;
class Texture;

class WebPage {
public:
    // Listens on the page's canvas (the element with id "canvas").
    explicit WebPage(Engine& engine);
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    // Sizes the canvas to its shown size in device pixels and tells the engine when that changed
    // (a resize, a turn of the phone, a move to another screen).
    void FitCanvas();
    int PixelWidth() const { return pixelWidth; }
    int PixelHeight() const { return pixelHeight; }
    // Shows the frame on the canvas.
    void Present(const Texture& frame);

private:
    static int OnTouch(int type, const EmscriptenTouchEvent* event, void* page);
    static int OnMouse(int type, const EmscriptenMouseEvent* event, void* page);
    static int OnWheel(int type, const EmscriptenWheelEvent* event, void* page);
    static int OnKey(int type, const EmscriptenKeyboardEvent* event, void* page);
    static int OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* page);
    static int OnResize(int type, const EmscriptenUiEvent* event, void* page);
    // A CSS point of the canvas in screen pixels, origin bottom-left.
    struct Point {
        float x, y;
    };
    Point FromCss(double x, double y) const;

    Engine& engine;
    int pixelWidth = 1;
    int pixelHeight = 1;
    double cssWidth = 1;  // the canvas's shown size in CSS pixels
    double cssHeight = 1;
    std::vector<uint8_t> rows;  // the frame with its rows top-down, as the canvas takes them
};

}  // namespace tinta
