/*
 * Measures the real seconds between frames on the monotonic steady clock, answering 1/60 first and
 * at most MaxDelta after.
 */
#include "platform/scene/Clock.h"

#include <algorithm>

namespace tinta {

double RealClock::NextFrameDelta() {
    const auto now = std::chrono::steady_clock::now();
    if (!started) {
        started = true;
        last = now;
        return 1.0 / 60;
    }
    const double delta = std::chrono::duration<double>(now - last).count();
    last = now;
    return std::clamp(delta, 0.0, MaxDelta);
}

}  // namespace tinta
