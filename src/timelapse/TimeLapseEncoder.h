// An animated image written frame by frame: each frame is the whole picture (size × size opaque
// RGBA8, rows bottom-up) shown from its time on; the encoder stores only what changed.
#pragma once

#include <cstdint>
#include <vector>

namespace tinta {

class TimeLapseEncoder {
public:
    virtual ~TimeLapseEncoder() = default;
    // Times in milliseconds from the start, increasing. False when the frame could not be encoded.
    virtual bool Add(const std::vector<uint8_t>& frame, int ms) = 0;
    // The file, the last frame shown until endMs; empty on failure.
    virtual std::vector<uint8_t> Finish(int endMs) = 0;
};

}  // namespace tinta
