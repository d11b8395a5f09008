// The desktop window: a resizable, high-DPI portrait window showing the software frame through a
// streaming texture, turning mouse, touch, wheel, pinch and key events into engine input, and
// window state changes into going to or returning from the background.
#pragma once

#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/render/Texture.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace tinta {

class Engine;
class Preferences;
class TextRasterizer;
class FontLibrary;

class SdlWindow {
public:
    SdlWindow();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // A hidden window of width × height points, or fitted to the display's usable area when width
    // is 0; false with a reason when no window can open.
    bool Open(const std::string& title, int width, int height, std::string& error);
    // Moves the window to where the user left it, when that still fits a display.
    void RestorePlacement(const Preferences& prefs);
    void Show();
    // The window manager's icon for the window (the task bar, the window switcher).
    void SetIcon(const Texture& image);
    void SavePlacement(Preferences& prefs) const;

    // Frame size in pixels (larger than the points on a high-DPI screen).
    int PixelWidth() const { return pixelWidth; }
    int PixelHeight() const { return pixelHeight; }

    // Hands pending events to the engine; false once the window was closed (the engine has been
    // sent to the background by then).
    bool PumpEvents(Engine& engine);
    // Sleeps until an event arrives or the time is up.
    void WaitForEvent(int milliseconds);
    // Shows the frame, with a toast line over it when the text is not empty.
    void Present(const Texture& frame, const std::string& toast);

private:
    bool Handle(const SDL_Event& e, Engine& engine);
    void UpdatePixelSize(Engine* engine);
    Vec2 FromWindowPoint(float x, float y) const;
    const Texture& WithToast(const Texture& frame, const std::string& toast);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    Vec2 pointer{};  // last mouse position, screen pixels
    bool videoStarted = false;
    Texture composed{1, 1};  // the frame with the toast drawn on it
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<TextRasterizer> text;
};

}  // namespace tinta
