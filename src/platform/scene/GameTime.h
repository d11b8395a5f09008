// The engine's clock values for the current frame.
#pragma once

#include <cstdint>

namespace tinta {

struct GameTime {
    double time = 0;               // seconds of scaled game time since start
    double deltaTime = 0;          // scaled seconds of this frame
    double unscaledTime = 0;       // seconds since start, ignoring the time scale
    double unscaledDeltaTime = 0;  // seconds of this frame, ignoring the time scale
    double timeScale = 1;          // factor from real to game time
    double fixedDeltaTime = 0.02;  // seconds per fixed step (50 Hz)
    double fixedTime = 0;          // game time of the last fixed step
    uint64_t frameCount = 0;       // frames begun since start
};

// Waits compare times with this slack, so a wait of 0.2 s on a 1/60 s clock ends after exactly 12
// frames despite rounding in the sums.
inline constexpr double TimeEpsilon = 1e-7;

}  // namespace tinta
