/*
 * Puts finished software frames on the screen and turns SDL events into engine input and pause
 * changes. Open has to succeed before the calls that use the window or renderer; it leaves the
 * window hidden, so RestorePlacement can move it before Show. PumpEvents drains the queue through
 * Handle, which gives mouse and finger positions in frame pixels from the bottom left, scaled by
 * the size UpdatePixelSize last stored. Present runs the other way: WithToast may swap in a
 * composed copy, then the rows are flipped into a streaming texture.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/Engine.h"
#include "platform/render/Canvas.h"
#include "platform/sdl/SdlWindowPlacement.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextRasterizer.h"

namespace tinta {

namespace {

// SDL's own key name in lower case, so SDLK_RETURN gives "return" and SDLK_BACKSPACE the same
// "backspace" that Handle queues for repeats. A key SDL has no name for gives an empty string.
std::string KeyName(SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return "escape";
    std::string name = SDL_GetKeyName(key);
    // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
    // of a non-ASCII name can be.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

// A touchpad reports fingers too; only a touch screen's fingers are touches.
bool IsTouchScreen(SDL_TouchID id) {
    // SDL_MOUSE_TOUCHID marks fingers SDL makes up from the mouse; the mouse events already carry
    // those presses.
    return id != SDL_MOUSE_TOUCHID && SDL_GetTouchDeviceType(id) == SDL_TOUCH_DEVICE_DIRECT;
}

// SDL's finger ids are 64-bit. Keeping the low 30 bits gives an int that is not negative, so
// 0x40000001 becomes 1; ids that differ only above those bits share a source.
int FingerSource(SDL_FingerID id) {
    return static_cast<int>(id & 0x3fffffff);
}

// A pinch that widens by 0.05 becomes half a zoom step.
constexpr float PinchZoomSteps = 10;  // zoom steps per unit of normalised pinch distance

// A display whose bounds cannot be read is left out. With an empty list nothing fits, and the
// window stays where Open put it.
std::vector<WindowRect> UsableAreas() {
    std::vector<WindowRect> areas;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0) areas.push_back({r.x, r.y, r.w, r.h});
    }
    return areas;
}

}  // namespace

SdlWindow::SdlWindow() = default;

// Goes from user to used: the rasteriser works on the fonts, the texture belongs to the renderer
// and the renderer to the window. The null checks let it run after an Open that failed halfway.
SdlWindow::~SdlWindow() {
    text.reset();
    fonts.reset();
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// On failure, whatever was already created stays in the members for the destructor to release.
bool SdlWindow::Open(const std::string& title, int width, int height, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return false;
    }
    // Set straight after the start, so the destructor balances it even when the window or renderer
    // fails.
    videoStarted = true;
    WindowRect place{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
                     width, height};
    if (width <= 0) {
        // Stands in when the bounds cannot be read: Fitted then makes a window of 486 × 864
        // points.
        SDL_Rect usable{0, 0, 540, 960};
        SDL_GetDisplayUsableBounds(0, &usable);
        place = SdlWindowPlacement::Fitted({usable.x, usable.y, usable.w, usable.h});
    }
    // High DPI lets the renderer's output have more pixels than the window has points, which is
    // why both sizes are tracked.
    window = SDL_CreateWindow(title.c_str(), place.x, place.y, place.width, place.height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) {
        error = SDL_GetError();
        return false;
    }
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The fallback does not ask for vsync, so Present cannot be relied on to pace the loop.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = SDL_GetError();
        return false;
    }
    SDL_DisableScreenSaver();
    // There is no engine to tell yet; the size is only stored for PixelWidth and PixelHeight.
    UpdatePixelSize(nullptr);
    return true;
}

// Changes nothing when no placement was saved or when it no longer lies within one display, so the
// window keeps the place Open chose.
void SdlWindow::RestorePlacement(const Preferences& prefs) {
    const std::optional<WindowRect> stored = SdlWindowPlacement::Load(prefs);
    if (!stored || !SdlWindowPlacement::Fits(*stored, UsableAreas())) return;
    SDL_SetWindowSize(window, stored->width, stored->height);
    SDL_SetWindowPosition(window, stored->x, stored->y);
    UpdatePixelSize(nullptr);
}

void SdlWindow::Show() {
    SDL_ShowWindow(window);
}

void SdlWindow::SetIcon(const Texture& image) {
    if (image.Format() != TextureFormat::Rgba32) return;
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormat(0, image.Width(), image.Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    // The texture's rows run bottom-up, the icon's top-down.
    const size_t row = static_cast<size_t>(image.Width()) * 4;
    // With four rows, icon row 0 takes texture row 3. The surface is stepped by its pitch, which
    // may be longer than a row of pixels.
    for (int y = 0; y < image.Height(); ++y)
        std::memcpy(static_cast<uint8_t*>(icon->pixels) + static_cast<size_t>(y) * icon->pitch,
                    image.Bytes().data() + static_cast<size_t>(image.Height() - 1 - y) * row, row);
    SDL_SetWindowIcon(window, icon);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(icon);
}

void SdlWindow::SavePlacement(Preferences& prefs) const {
    // A maximised or minimised window says nothing about the size the user chose.
    if (SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN))
        return;
    WindowRect place;
    SDL_GetWindowPosition(window, &place.x, &place.y);
    SDL_GetWindowSize(window, &place.width, &place.height);
    // An unchanged placement is not written again.
    const std::optional<WindowRect> stored = SdlWindowPlacement::Load(prefs);
    if (stored && stored->x == place.x && stored->y == place.y && stored->width == place.width &&
        stored->height == place.height)
        return;
    SdlWindowPlacement::Save(prefs, place);
}

// Both sizes are held at 1 or more, even when the renderer reports nothing. Pass nullptr to
// refresh the stored size without telling an engine.
void SdlWindow::UpdatePixelSize(Engine* engine) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    pixelWidth = std::max(1, w);
    pixelHeight = std::max(1, h);
    if (engine) engine->SetScreenSize(pixelWidth, pixelHeight);
}

// In a window of 400 × 800 points with 800 × 1600 pixels, the point (100, 200) becomes (200,
// 1200): both scales are 2, and y is counted from the bottom.
Vec2 SdlWindow::FromWindowPoint(float x, float y) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window, &w, &h);
    const float sx = static_cast<float>(pixelWidth) / std::max(1, w);
    const float sy = static_cast<float>(pixelHeight) / std::max(1, h);
    // Screen pixels have their origin bottom-left.
    return {x * sx, pixelHeight - y * sy};
}

bool SdlWindow::PumpEvents(Engine& engine) {
    SDL_Event e;
    bool open = true;
    // A close does not end the loop; events queued behind it are still handled.
    while (SDL_PollEvent(&e))
        if (!Handle(e, engine)) open = false;
    return open;
}

void SdlWindow::WaitForEvent(int milliseconds) {
    // With a null event SDL leaves the arrival in the queue, so the next PumpEvents still gets it.
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

// Returns false only for a quit or a window close; events it has no use for count as handled.
bool SdlWindow::Handle(const SDL_Event& e, Engine& engine) {
    Input& input = engine.GetInput();
    // One change often brings several events, such as minimising and losing focus, so the pause is
    // sent only when the engine is still running.
    const auto toBackground = [&] {
        if (!engine.IsPaused()) engine.SendApplicationPause(true);
    };
    switch (e.type) {
        case SDL_QUIT:
            toBackground();
            return false;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    toBackground();
                    return false;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    toBackground();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (engine.IsPaused()) engine.SendApplicationPause(false);
                    break;
                // SDL can send both events for one resize; the second merely stores the same size
                // again.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    UpdatePixelSize(&engine);
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as fingers; SDL's mouse copies of them would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            // Remembered because wheel turns and pinches are queued at the last mouse position.
            pointer = FromWindowPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            input.QueueMouseButton(e.type == SDL_MOUSEBUTTONDOWN, pointer);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            pointer = FromWindowPoint(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            input.QueueMouseMove(pointer);
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // The physical turn: a flipped report is turned back, as the paint zoom always had it.
            const float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            // The precise values keep fractions of a notch, as touchpads report them; a flipped
            // turn of 1.5 is queued as -1.5.
            input.QueueWheel({sign * e.wheel.preciseX, sign * e.wheel.preciseY}, pointer);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (!IsTouchScreen(e.tfinger.touchId)) break;
            // Finger positions run from 0 to 1 from the top left, so they scale by the pixel size
            // directly: y of 0.25 on 1600 pixels is 1200.
            const Vec2 p{e.tfinger.x * pixelWidth, (1 - e.tfinger.y) * pixelHeight};
            const int source = FingerSource(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) input.QueueFingerDown(source, p);
            if (e.type == SDL_FINGERMOTION) input.QueueFingerMove(source, p);
            if (e.type == SDL_FINGERUP) input.QueueFingerUp(source, p);
            break;
        }
        // Fingers that move without changing their distance queue no zoom.
        case SDL_MULTIGESTURE:
            // A touch screen pinches through its fingers; this is the touchpad's pinch.
            if (!IsTouchScreen(e.mgesture.touchId) && e.mgesture.dDist != 0)
                input.QueueZoom(e.mgesture.dDist * PinchZoomSteps, pointer);
            break;
        case SDL_TEXTINPUT:
            input.QueueText(e.text.text);
            break;
        case SDL_DROPFILE:
            if (e.drop.file) input.QueueDroppedFile(e.drop.file);
            // SDL allocates the path for the receiver, who must free it once it has been queued.
            SDL_free(e.drop.file);
            break;
        case SDL_KEYDOWN:
            // Key repeats are dropped here, so a held key counts as one press.
            if (!e.key.repeat) input.QueueKey(KeyName(e.key.keysym.sym), true);
            // Held, backspace deletes on: its repeats come as presses of their own.
            if (e.key.repeat && e.key.keysym.sym == SDLK_BACKSPACE) {
                // The release goes first because the key is still down from the press before; the
                // real key-up ends the last press.
                input.QueueKey("backspace", false);
                input.QueueKey("backspace", true);
            }
            // Paste is typing the clipboard's text.
            if (e.key.keysym.sym == SDLK_v && (e.key.keysym.mod & KMOD_CTRL) && SDL_HasClipboardText()) {
                char* clipboard = SDL_GetClipboardText();
                if (clipboard) input.QueueText(clipboard);
                // The clipboard text is SDL's allocation too and has to go back through SDL_free.
                SDL_free(clipboard);
            }
            break;
        case SDL_KEYUP:
            input.QueueKey(KeyName(e.key.keysym.sym), false);
            break;
        default:
            break;
    }
    return true;
}

// Returns the frame itself or the member composed, which the next toast overwrites. The caller's
// frame is never drawn on.
const Texture& SdlWindow::WithToast(const Texture& frame, const std::string& toast) {
    if (toast.empty()) return frame;
    if (composed.Width() != frame.Width() || composed.Height() != frame.Height())
        composed.Reinitialize(frame.Width(), frame.Height());
    // Copies the whole buffer, so the frame must match composed in pixel format as well as in
    // size.
    std::memcpy(composed.Bytes().data(), frame.Bytes().data(), frame.Bytes().size());
    // Fonts are loaded at the first toast only. They come first because the rasteriser is built on
    // them.
    if (!text) {
        fonts = std::make_unique<FontLibrary>();
        text = std::make_unique<TextRasterizer>(*fonts);
    }
    TextStyle style;
    // A frame 1600 pixels high gives text of 44 pixels; very small and very large frames stop at
    // 10 and 96.
    style.pixelSize = std::clamp(frame.Height() / 36, 10, 96);
    style.wrapWidth = frame.Width() * 9 / 10;
    style.alignment = TextAlignment::Center;
    const TextImage line = text->Render(toast, style);
    Canvas canvas(composed);
    const int pad = style.pixelSize / 2;
    // Rows count from the bottom, so on 1600 pixels the text starts 200 above the lower edge.
    const int bottom = frame.Height() / 8;
    const int left = (frame.Width() - line.width) / 2;
    canvas.FillRect({left - pad, bottom - pad, left + line.width + pad, bottom + line.height + pad},
                    {0.1f, 0.1f, 0.1f, 0.8f});
    canvas.DrawCoverage(line, left, bottom, canvas.Bounds(), {1, 1, 1, 1});
    return composed;
}

void SdlWindow::Present(const Texture& frame, const std::string& toast) {
    const Texture& shown = WithToast(frame, toast);
    // The texture is kept between frames and made anew only when the frame size changes.
    if (!texture || textureWidth != shown.Width() || textureHeight != shown.Height()) {
        if (texture) SDL_DestroyTexture(texture);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                    shown.Width(), shown.Height());
        textureWidth = shown.Width();
        textureHeight = shown.Height();
        // This frame is skipped; the null texture makes the next Present try again.
        if (!texture) return;
    }
    void* pixels = nullptr;
    int pitch = 0;
    // SDL picks the pitch, and locked memory need not hold the old picture, so each row is
    // written.
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return;
    // The frame's rows run bottom-up, the window's top-down.
    const size_t row = static_cast<size_t>(shown.Width()) * 4;
    const uint8_t* src = shown.Bytes().data();
    for (int y = 0; y < shown.Height(); ++y)
        std::memcpy(static_cast<uint8_t*>(pixels) + static_cast<size_t>(y) * pitch,
                    src + static_cast<size_t>(shown.Height() - 1 - y) * row, row);
    SDL_UnlockTexture(texture);
    SDL_RenderClear(renderer);
    // No rectangles means the frame is stretched over the whole output, so one drawn before a
    // resize still fills the window.
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

}  // namespace tinta
