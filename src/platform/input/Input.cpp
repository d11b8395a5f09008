/*
 * Collects input events in a queue and turns them into the state of one frame. The Queue methods
 * only append; BeginFrame clears what lasts a single frame, then hands events to Apply in order
 * until one must wait. Apply refuses an event by returning false, and that event stays queued with
 * all behind it, so their order holds across frames. Held keys, the mouse button, the fingers and
 * the primary finger carry over, while presses, releases, typed text and deltas start again.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace tinta {

void Input::Queue(EventKind kind, int sourceId, Vec2 position, float amount, std::string key) {
    Event e;
    e.kind = kind;
    e.sourceId = sourceId;
    e.position = position;
    e.amount = amount;
    e.key = std::move(key);
    queue.push_back(std::move(e));
}

void Input::QueueFingerDown(int sourceId, Vec2 position) {
    Queue(EventKind::FingerDown, sourceId, position);
}
void Input::QueueFingerMove(int sourceId, Vec2 position) {
    Queue(EventKind::FingerMove, sourceId, position);
}
void Input::QueueFingerUp(int sourceId, Vec2 position) {
    Queue(EventKind::FingerUp, sourceId, position);
}
void Input::QueueMouseButton(bool down, Vec2 position) {
    Queue(down ? EventKind::MouseDown : EventKind::MouseUp, 0, position);
}
void Input::QueueMouseMove(Vec2 position) {
    Queue(EventKind::MouseMove, 0, position);
}
void Input::QueueZoom(float steps, Vec2 position) {
    Queue(EventKind::Zoom, 0, position, steps);
}
void Input::QueueWheel(Vec2 notches, Vec2 position) {
    Event e;
    e.kind = EventKind::Wheel;
    e.position = position;
    e.notches = notches;
    queue.push_back(std::move(e));
}
void Input::QueueKey(std::string key, bool down) {
    Queue(down ? EventKind::KeyDown : EventKind::KeyUp, 0, {}, 0, std::move(key));
}
void Input::QueueText(std::string text) {
    Queue(EventKind::Text, 0, {}, 0, std::move(text));
}

// Skips a finger that ended this frame, so later moves or ups for its source find nothing and are
// dropped. The result points into the fingers vector and must not be kept past a push_back or an
// erase.
Input::Finger* Input::FindFinger(int sourceId) {
    for (auto& f : fingers)
        if (f.sourceId == sourceId && !f.ending) return &f;
    return nullptr;
}

// Tries 0, 1, 2 and so on until no finger has the id: with 0 and 2 taken it gives 1. A finger that
// ended this frame is still in the list, so its id comes free only at the next BeginFrame.
int Input::FreeFingerId() const {
    for (int id = 0;; ++id) {
        bool used = std::any_of(fingers.begin(), fingers.end(),
                                [id](const Finger& f) { return f.touch.fingerId == id; });
        if (!used) return id;
    }
}

void Input::BeginFrame() {
    // Fingers that ended last frame are gone; the rest are stationary until they move.
    std::erase_if(fingers, [](const Finger& f) { return f.ending; });
    for (auto& f : fingers) {
        f.touch.phase = TouchPhase::Stationary;
        f.touch.deltaPosition = {};
    }
    pointerDown = pointerUp = false;
    keysDown.clear();
    keysUp.clear();
    typedText.clear();
    zoomDelta = 0;
    wheelDelta = {};

    std::set<int> fingerEdges;
    bool mouseEdge = false;
    std::set<std::string> keyEdges;
    while (!queue.empty()) {
        // A down and an up of one finger queued together take two frames: the down is applied, the
        // up finds the finger in fingerEdges and breaks the loop, and the next call starts with
        // empty sets and applies it. The event is popped only after Apply, which holds a reference
        // to it.
        if (!Apply(queue.front(), fingerEdges, mouseEdge, keyEdges)) break;
        queue.pop_front();
    }

    touches.clear();
    for (const auto& f : fingers) touches.push_back(f.touch);
    if (const Finger* primary = [&]() -> const Finger* {
            for (const auto& f : fingers)
                if (f.sourceId == primarySource) return &f;
            return nullptr;
        }()) {
        pointerPosition = primary->touch.position;
        // Cleared only after the release position is taken, and before pointerHeld is worked out,
        // so this finger no longer counts as held in the frame that reports its release. Other
        // fingers still down do not take over; that needs a new press.
        if (primary->ending) primarySource = -1;
    }
    pointerHeld = mouseHeld || primarySource >= 0;
}

bool Input::Apply(const Event& e, std::set<int>& fingerEdges, bool& mouseEdge,
                  std::set<std::string>& keyEdges) {
    switch (e.kind) {
        case EventKind::FingerDown: {
            // After the pointer's release this frame, a new finger is the next press, not a second finger.
            if (fingerEdges.count(e.sourceId) || pointerUp) return false;
            if (FindFinger(e.sourceId)) return true;  // a second down for a finger already down is noise
            fingerEdges.insert(e.sourceId);
            touchSeen = true;
            Finger f;
            f.sourceId = e.sourceId;
            f.touch = {FreeFingerId(), e.position, {}, TouchPhase::Began};
            fingers.push_back(f);
            if (primarySource < 0 && !mouseHeld) {
                primarySource = e.sourceId;
                pointerDown = true;
                pointerPosition = e.position;
            }
            return true;
        }
        case EventKind::FingerMove: {
            Finger* f = FindFinger(e.sourceId);
            if (!f) return true;
            if (fingerEdges.count(e.sourceId) && f->touch.phase == TouchPhase::Began) {
                // Keep Began for this frame; the move shows next frame.
                return false;
            }
            // Adds to the delta, since several moves can fall in one frame: x going from 10 to 14
            // to 19 gives 4, then 9.
            f->touch.deltaPosition = {f->touch.deltaPosition.x + e.position.x - f->touch.position.x,
                                      f->touch.deltaPosition.y + e.position.y - f->touch.position.y};
            f->touch.position = e.position;
            f->touch.phase = TouchPhase::Moved;
            return true;
        }
        case EventKind::FingerUp: {
            Finger* f = FindFinger(e.sourceId);
            if (!f) return true;
            if (fingerEdges.count(e.sourceId)) return false;
            fingerEdges.insert(e.sourceId);
            f->touch.position = e.position;
            f->touch.phase = TouchPhase::Ended;
            f->ending = true;
            if (primarySource == e.sourceId) {
                pointerUp = true;
                pointerPosition = e.position;
            }
            return true;
        }
        case EventKind::MouseDown:
            // The pointer's press or release this frame would hide this press in it.
            if (mouseEdge || pointerDown || pointerUp) return false;
            mouseEdge = true;
            mouseSeen = true;
            // While a finger drives the pointer, the button is noted as held but reports no press.
            if (!mouseHeld && primarySource < 0) pointerDown = true;
            mouseHeld = true;
            pointerPosition = e.position;
            return true;
        case EventKind::MouseUp:
            if (mouseEdge) return false;
            mouseEdge = true;
            if (mouseHeld) pointerUp = true;
            mouseHeld = false;
            pointerPosition = e.position;
            return true;
        case EventKind::MouseMove:
            if (primarySource < 0) pointerPosition = e.position;
            return true;
        case EventKind::Zoom:
            zoomDelta += e.amount;
            // Amounts add up over the frame, but only the position of the last zoom or wheel event
            // is kept.
            zoomPosition = e.position;
            return true;
        case EventKind::Wheel:
            mouseSeen = true;
            zoomDelta += e.notches.y;
            wheelDelta = {wheelDelta.x + e.notches.x, wheelDelta.y + e.notches.y};
            zoomPosition = e.position;
            return true;
        case EventKind::KeyDown:
            if (keyEdges.count(e.key)) return false;
            keyEdges.insert(e.key);
            // A repeated down for a held key gives no new press, yet it uses up the key's one
            // change for this frame, so an up queued behind it waits.
            if (!keysHeld.count(e.key)) keysDown.insert(e.key);
            keysHeld.insert(e.key);
            return true;
        case EventKind::KeyUp:
            if (keyEdges.count(e.key)) return false;
            keyEdges.insert(e.key);
            if (keysHeld.erase(e.key)) keysUp.insert(e.key);
            return true;
        case EventKind::Text:
            typedText += e.key;
            return true;
    }
    return true;
}

}  // namespace tinta
