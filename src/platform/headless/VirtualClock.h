// The clock of headless runs: every frame is the same fixed step, so every wait is exact and repeatable.
#pragma once

#include "platform/scene/Clock.h"

namespace tinta {

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(double frameTime = 1.0 / 60) : frameTime(frameTime) {}
    double NextFrameDelta() override { return frameTime; }
    double FrameTime() const { return frameTime; }

private:
    double frameTime;  // seconds per virtual frame
};

}  // namespace tinta
