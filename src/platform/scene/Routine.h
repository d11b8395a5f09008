// Timed routines: C++20 coroutines that the scheduler resumes between frames.
//
//   Routine Blink() { while (true) { co_await Seconds(0.5); Toggle(); } }
//   StartRoutine("Blink", Blink());
//
// A routine may also co_await another Routine, which then runs to its end first.
// Write routines as member functions or free functions: a capturing lambda would dangle.
//
// A sub-routine does not resume its parent directly (symmetric transfer): some compilers lower that
// to tail calls a target may lack. The awaiters leave the next coroutine in RoutineState::next and
// the scheduler resumes it in a loop.
#pragma once

#include <cstdint>
#include <exception>
#include <utility>

#include "platform/scene/Coroutine.h"

namespace tinta {

class Scheduler;

enum class WaitKind {
    None,
    Seconds,      // scaled game time has advanced by the given amount
    NextFrame,    // the routine phase of the next frame
    EndOfFrame,   // after this frame is rendered
    FixedUpdate,  // after the next fixed step
};

// What one running routine (with all its nested sub-routines) is waiting for.
struct RoutineState {
    Scheduler* scheduler = nullptr;
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;            // game time, for WaitKind::Seconds
    uint64_t suspendedInFrame = 0;  // frame count when it last suspended
    bool suspendedInEndOfFrame = false;
    coro::coroutine_handle<> leaf;  // innermost suspended coroutine
    coro::coroutine_handle<> next;  // to resume next within this resumption: a sub-routine or its parent
    bool finished = false;
};

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        coro::coroutine_handle<> continuation;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(coro::coroutine_handle<promise_type> h) noexcept {
                auto& p = h.promise();
                if (!p.state) return;
                if (p.continuation)
                    p.state->next = p.continuation;
                else
                    p.state->finished = true;
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle) handle.destroy();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    Handle Release() { return std::exchange(handle, {}); }

    // Awaiting a routine runs it as a sub-routine of the awaiting one.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    void await_suspend(Handle parent) noexcept {
        RoutineState* state = parent.promise().state;
        handle.promise().state = state;
        handle.promise().continuation = parent;
        state->next = handle;
    }
    void await_resume() const noexcept {}

private:
    Handle handle;
};

// The awaitables a routine can wait on.
struct WaitAwaiter {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

inline WaitAwaiter Seconds(double s) {
    return {WaitKind::Seconds, s};
}
inline WaitAwaiter NextFrame() {
    return {WaitKind::NextFrame, 0};
}
inline WaitAwaiter EndOfFrame() {
    return {WaitKind::EndOfFrame, 0};
}
inline WaitAwaiter FixedUpdate() {
    return {WaitKind::FixedUpdate, 0};
}

}  // namespace tinta
