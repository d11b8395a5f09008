/*
 * Keeps component routines and delayed calls in two lists and moves them on as the engine calls
 * the frame phases. A routine that waits records in its RoutineState what it waits for and which
 * handle to resume; each phase first collects the entries that are due, then resumes them. While
 * resumeDepth is above zero, entries are only marked stopped or cancelled, since the phase still
 * holds raw pointers to them. Compact erases the marked ones once the outermost resume is over.
 */
#include "platform/scene/Scheduler.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/scene/GameTime.h"

namespace tinta {

struct Scheduler::Entry {
    Component* owner = nullptr;
    std::string name;
    // The outermost coroutine, destroyed by this entry, whereas state.leaf is the one that waited
    // last and is resumed next.
    Routine::Handle root;
    RoutineState state;
    bool stopped = false;
    bool running = false;
};

struct Scheduler::Delayed {
    Component* owner = nullptr;
    std::string name;
    double at = 0;
    uint64_t scheduledInFrame = 0;
    std::function<void()> call;
    bool cancelled = false;
};

// The wait is stored in the state shared by the whole routine, so h may be a nested coroutine and
// still be found as the leaf. resumeAt matters only for a Seconds wait: 1.5 seconds asked for at
// game time 10 gives 11.5.
void WaitAwaiter::await_suspend(Routine::Handle h) const noexcept {
    RoutineState* state = h.promise().state;
    state->wait = kind;
    state->leaf = h;
    state->suspendedInFrame = state->scheduler->Frame();
    state->suspendedInEndOfFrame = state->scheduler->InEndOfFramePhase();
    state->resumeAt = state->scheduler->Now() + seconds;
}

Scheduler::Scheduler(const GameTime& time) : time(time) {}

Scheduler::~Scheduler() {
    for (auto& e : entries)
        if (e->root) e->root.destroy();
}

double Scheduler::Now() const {
    return time.time;
}
uint64_t Scheduler::Frame() const {
    return time.frameCount;
}

void Scheduler::Start(Component* owner, std::string name, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return;
    auto entry = std::make_unique<Entry>();
    entry->owner = owner;
    entry->name = std::move(name);
    entry->root = handle;
    entry->state.scheduler = this;
    entry->state.leaf = handle;
    // The promise keeps a pointer into the entry, which stays valid when the vector grows because
    // each entry has its own heap allocation.
    handle.promise().state = &entry->state;
    Entry& ref = *entry;
    entries.push_back(std::move(entry));
    // The entry may finish and be erased in this call, so ref must not be used afterwards.
    Resume(ref);
}

void Scheduler::Resume(Entry& entry) {
    if (entry.stopped || entry.state.finished) return;
    entry.state.wait = WaitKind::None;
    entry.running = true;
    ++resumeDepth;
    // The loop goes on as long as a resumed coroutine leaves another handle in next. Each handle
    // is taken out before it is resumed, so one that just waits ends the loop.
    entry.state.next = entry.state.leaf;
    while (entry.state.next) std::exchange(entry.state.next, {}).resume();
    --resumeDepth;
    entry.running = false;
    // A routine stopped during its own run still has its frame here, because Stop and StopAll
    // don't destroy a running one.
    if (entry.state.finished || entry.stopped) {
        entry.stopped = true;
        if (entry.root) entry.root.destroy();
        entry.root = {};
    }
    if (resumeDepth == 0) Compact();
}

void Scheduler::Compact() {
    std::erase_if(entries, [](const std::unique_ptr<Entry>& e) { return e->stopped && !e->running; });
    std::erase_if(delayed, [](const std::unique_ptr<Delayed>& d) { return d->cancelled; });
}

void Scheduler::Stop(Component* owner, const std::string& name) {
    for (auto& e : entries) {
        if (e->owner != owner || e->name != name || e->stopped) continue;
        e->stopped = true;
        // Destroying a coroutine that is executing is undefined, so a running entry is only marked
        // and Resume frees it.
        if (!e->running && e->root) {
            e->root.destroy();
            e->root = {};
        }
    }
    if (resumeDepth == 0) Compact();
}

void Scheduler::StopAll(Component* owner) {
    for (auto& e : entries) {
        if (e->owner != owner || e->stopped) continue;
        e->stopped = true;
        if (!e->running && e->root) {
            e->root.destroy();
            e->root = {};
        }
    }
    if (resumeDepth == 0) Compact();
}

// A routine that has stopped itself counts as not running, even while it executes up to its next
// wait.
bool Scheduler::IsRunning(const Component* owner, const std::string& name) const {
    return std::any_of(entries.begin(), entries.end(), [&](const std::unique_ptr<Entry>& e) {
        return e->owner == owner && e->name == name && !e->stopped && !e->state.finished;
    });
}

int Scheduler::RunningCount() const {
    return static_cast<int>(
        std::count_if(entries.begin(), entries.end(),
                      [](const std::unique_ptr<Entry>& e) { return !e->stopped && !e->state.finished; }));
}

void Scheduler::Invoke(Component* owner, std::string name, double seconds, std::function<void()> call) {
    auto d = std::make_unique<Delayed>();
    d->owner = owner;
    d->name = std::move(name);
    d->at = Now() + seconds;
    d->scheduledInFrame = Frame();
    d->call = std::move(call);
    delayed.push_back(std::move(d));
}

// Only marks the call, so ResumeFrame can be walking its list and will skip it.
void Scheduler::CancelInvoke(Component* owner, const std::string& name) {
    for (auto& d : delayed)
        if (d->owner == owner && d->name == name) d->cancelled = true;
}

void Scheduler::CancelAllInvokes(Component* owner) {
    for (auto& d : delayed)
        if (d->owner == owner) d->cancelled = true;
}

bool Scheduler::IsInvoking(const Component* owner, const std::string& name) const {
    return std::any_of(delayed.begin(), delayed.end(), [&](const std::unique_ptr<Delayed>& d) {
        return d->owner == owner && d->name == name && !d->cancelled;
    });
}

// With now at 10, a Seconds wait until 12.5 and a call due at 11 give 11; another routine waiting
// for the next frame lowers that to 10.
double Scheduler::NextDueTime() const {
    double due = std::numeric_limits<double>::infinity();
    for (const auto& e : entries) {
        if (e->stopped || e->state.finished) continue;
        due = std::min(due, e->state.wait == WaitKind::Seconds ? e->state.resumeAt : Now());
    }
    for (const auto& d : delayed)
        if (!d->cancelled) due = std::min(due, d->at);
    return due;
}

// Has no frame check, so a routine can advance once per call even within one frame.
void Scheduler::ResumeFixedUpdate() {
    std::vector<Entry*> due;
    for (auto& e : entries)
        if (!e->stopped && e->state.wait == WaitKind::FixedUpdate) due.push_back(e.get());
    ++resumeDepth;
    for (Entry* e : due) Resume(*e);
    --resumeDepth;
    Compact();
}

void Scheduler::ResumeFrame() {
    const uint64_t frame = Frame();
    const double now = Now();
    std::vector<Entry*> due;
    for (auto& e : entries) {
        // A wait begun in this frame is left for a later one: a routine that suspends in frame 7
        // resumes in frame 8 at the earliest, even after waiting zero seconds.
        if (e->stopped || e->state.suspendedInFrame >= frame) continue;
        const WaitKind w = e->state.wait;
        if (w == WaitKind::NextFrame || (w == WaitKind::Seconds && now + TimeEpsilon >= e->state.resumeAt))
            due.push_back(e.get());
    }
    std::vector<Delayed*> calls;
    for (auto& d : delayed)
        if (!d->cancelled && d->scheduledInFrame < frame && now + TimeEpsilon >= d->at)
            calls.push_back(d.get());

    ++resumeDepth;
    for (Entry* e : due) Resume(*e);
    // Calls run after the routines and are checked again here, as a routine or an earlier call may
    // have cancelled them.
    for (Delayed* d : calls) {
        if (d->cancelled) continue;
        d->cancelled = true;  // one-shot; the call may schedule itself again
        auto call = std::move(d->call);
        call();
    }
    --resumeDepth;
    Compact();
}

void Scheduler::ResumeEndOfFrame() {
    inEndOfFrame = true;
    std::vector<Entry*> due;
    for (auto& e : entries)
        if (!e->stopped && e->state.wait == WaitKind::EndOfFrame) due.push_back(e.get());
    ++resumeDepth;
    for (Entry* e : due) Resume(*e);
    --resumeDepth;
    inEndOfFrame = false;
    Compact();
}

}  // namespace tinta
