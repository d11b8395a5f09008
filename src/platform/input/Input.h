// Input of one frame: touches with phases, the primary pointer (mouse button 0, or the first finger),
// wheel/zoom gestures and keys. Backends queue events between frames; BeginFrame applies them.
#pragma once

#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Math.h"

namespace tinta {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;      // smallest free id when the finger went down
    Vec2 position{};       // screen pixels, origin bottom-left
    Vec2 deltaPosition{};  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Queries, valid during a frame.
    int TouchCount() const { return static_cast<int>(touches.size()); }
    const Touch& GetTouch(int index) const { return touches.at(index); }

    bool GetMouseButtonDown(int button) const { return button == 0 && pointerDown; }
    bool GetMouseButton(int button) const { return button == 0 && pointerHeld; }
    bool GetMouseButtonUp(int button) const { return button == 0 && pointerUp; }
    Vec2 MousePosition() const { return pointerPosition; }

    // Wheel notches and touchpad pinch this frame, as zoom steps (positive: zoom in), at ZoomPosition.
    float ZoomDelta() const { return zoomDelta; }
    Vec2 ZoomPosition() const { return zoomPosition; }
    // Wheel notches (and a touchpad's two-finger scroll) this frame, at ZoomPosition: x to the right,
    // y away from the user. The same turn counts as zoom steps; each screen takes what it uses.
    Vec2 WheelDelta() const { return wheelDelta; }

    // Keys by lower-case name ("escape", "z", "left", "right", "left ctrl", ...).
    bool GetKeyDown(std::string_view key) const { return keysDown.count(std::string(key)) > 0; }
    bool GetKeyUp(std::string_view key) const { return keysUp.count(std::string(key)) > 0; }
    bool GetKey(std::string_view key) const { return keysHeld.count(std::string(key)) > 0; }
    // The device back key: Escape on the desktop, the back button on a phone.
    bool BackKeyUp() const { return GetKeyUp("escape"); }
    // Letter keys that step through app states for developers; off unless the program asks for them.
    bool DeveloperKeys() const { return developerKeys; }
    void SetDeveloperKeys(bool on) { developerKeys = on; }

    // Text typed this frame (UTF-8), as the keyboard layout and input method make it.
    const std::string& TypedText() const { return typedText; }

    // Files dropped on the window (or handed over on the command line), oldest first; they wait
    // until a screen that takes them does, so a drop during start-up is not lost.
    std::vector<std::string> TakeDroppedFiles() { return std::exchange(droppedFiles, {}); }
    bool HasDroppedFiles() const { return !droppedFiles.empty(); }

    // Backend side: events queued between frames.
    void QueueDroppedFile(std::string path) { droppedFiles.push_back(std::move(path)); }
    void QueueFingerDown(int sourceId, Vec2 position);
    void QueueFingerMove(int sourceId, Vec2 position);
    void QueueFingerUp(int sourceId, Vec2 position);
    void QueueMouseButton(bool down, Vec2 position);
    void QueueMouseMove(Vec2 position);
    void QueueZoom(float steps, Vec2 position);
    void QueueWheel(Vec2 notches, Vec2 position);
    void QueueKey(std::string key, bool down);
    void QueueText(std::string text);
    // Applies the queued events for this frame. Each finger, the mouse button and each key changes
    // edge at most once per frame, and a press that follows the pointer's release waits too; later
    // events wait for the next frame, so a quick tap (or two, by any fingers or the mouse) is never lost.
    void BeginFrame();
    bool HasPendingEvents() const { return !queue.empty(); }
    // A finger or the mouse button is down: a held press can turn into a long press without events.
    bool IsHeld() const { return pointerHeld || !touches.empty(); }
    // This run has had mouse input (button or wheel) and never a finger: gesture hints then speak of
    // the mouse. A single touch, on a touch screen beside a mouse, switches them to fingers for good.
    bool MouseOnly() const { return mouseSeen && !touchSeen; }

private:
    bool developerKeys = false;
    enum class EventKind {
        FingerDown,
        FingerMove,
        FingerUp,
        MouseDown,
        MouseUp,
        MouseMove,
        Zoom,
        Wheel,
        KeyDown,
        KeyUp,
        Text
    };
    struct Event {
        EventKind kind = EventKind::FingerDown;
        int sourceId = 0;
        Vec2 position{};
        float amount = 0;
        Vec2 notches{};  // Wheel: x right, y away from the user
        std::string key;
    };
    struct Finger {
        int sourceId = 0;
        Touch touch;
        bool ending = false;
    };
    void Queue(EventKind kind, int sourceId, Vec2 position, float amount = 0, std::string key = {});
    bool Apply(const Event& e, std::set<int>& fingerEdges, bool& mouseEdge, std::set<std::string>& keyEdges);
    Finger* FindFinger(int sourceId);
    int FreeFingerId() const;

    std::deque<Event> queue;
    std::vector<std::string> droppedFiles;
    std::string typedText;
    std::vector<Finger> fingers;  // in the order they went down
    std::vector<Touch> touches;
    int primarySource = -1;  // source id of the finger that drives the primary pointer
    bool mouseHeld = false;
    bool mouseSeen = false;
    bool touchSeen = false;
    bool pointerDown = false;
    bool pointerHeld = false;
    bool pointerUp = false;
    Vec2 pointerPosition{};
    float zoomDelta = 0;
    Vec2 zoomPosition{};
    Vec2 wheelDelta{};
    std::set<std::string> keysDown, keysUp, keysHeld;
};

}  // namespace tinta
