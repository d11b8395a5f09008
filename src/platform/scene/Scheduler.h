// Runs timed routines and delayed calls for components, in the phases of the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Routine.h"

namespace tinta {

class Component;
struct GameTime;

class Scheduler {
public:
    explicit Scheduler(const GameTime& time);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the routine at once up to its first wait.
    void Start(Component* owner, std::string name, Routine routine);
    // Ends every running instance of that name (of that owner); a routine that stops itself runs on
    // to its next wait and ends there.
    void Stop(Component* owner, const std::string& name);
    void StopAll(Component* owner);
    bool IsRunning(const Component* owner, const std::string& name) const;
    int RunningCount() const;

    void Invoke(Component* owner, std::string name, double seconds, std::function<void()> call);
    void CancelInvoke(Component* owner, const std::string& name);
    void CancelAllInvokes(Component* owner);
    bool IsInvoking(const Component* owner, const std::string& name) const;

    // Frame phases, called by the engine in frame order.
    void ResumeFixedUpdate();
    void ResumeFrame();  // next-frame and seconds waits, delayed calls
    void ResumeEndOfFrame();

    // The earliest game time at which a waiting routine or delayed call is due: Now() when one waits
    // for the next frame, fixed step or end of frame; infinity when nothing waits.
    double NextDueTime() const;

    double Now() const;
    uint64_t Frame() const;
    bool InEndOfFramePhase() const { return inEndOfFrame; }

private:
    struct Entry;
    struct Delayed;
    void Resume(Entry& entry);
    void Compact();

    const GameTime& time;
    std::vector<std::unique_ptr<Entry>> entries;
    std::vector<std::unique_ptr<Delayed>> delayed;
    bool inEndOfFrame = false;
    int resumeDepth = 0;
};

}  // namespace tinta
