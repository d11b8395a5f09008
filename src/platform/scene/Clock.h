// Where frame times come from: a fixed virtual step for headless runs, the wall clock for the window.
#pragma once

#include <chrono>

namespace tinta {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the previous call (the first call gives one frame).
    virtual double NextFrameDelta() = 0;
};

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(double frameTime = 1.0 / 60) : frameTime(frameTime) {}
    double NextFrameDelta() override { return frameTime; }
    double FrameTime() const { return frameTime; }

private:
    double frameTime;  // seconds per virtual frame
};

class RealClock final : public Clock {
public:
    double NextFrameDelta() override;

private:
    static constexpr double MaxDelta = 0.1;  // seconds; a stall must not make routines jump ahead
    std::chrono::steady_clock::time_point last{};
    bool started = false;
};

}  // namespace tinta
