// Where frame times come from: the wall clock for the window here, a fixed virtual step for headless
// runs in platform/headless/VirtualClock.h.
#pragma once

#include <chrono>

namespace tinta {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the previous call (the first call gives one frame).
    virtual double NextFrameDelta() = 0;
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
