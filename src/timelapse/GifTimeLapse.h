// Animated GIF (giflib): one palette of 256 colours, chosen by median cut from the finished work, for
// every frame; each pixel shows the palette colour nearest to it. Smaller than the WebP, not exact.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "timelapse/TimeLapseEncoder.h"

struct GifFileType;

namespace tinta {

class GifTimeLapse : public TimeLapseEncoder {
public:
    // finished: the last frame, whose colours the palette is made of.
    GifTimeLapse(int size, const std::vector<uint8_t>& finished);
    ~GifTimeLapse() override;
    GifTimeLapse(const GifTimeLapse&) = delete;
    GifTimeLapse& operator=(const GifTimeLapse&) = delete;

    bool Add(const std::vector<uint8_t>& frame, int ms) override;
    std::vector<uint8_t> Finish(int endMs) override;

private:
    uint8_t IndexOf(const uint8_t* rgba);
    bool WriteFrame(int delayCentiseconds);
    void Close();

    int size = 0;
    std::vector<uint8_t> palette;          // 256 × rgb
    std::array<int16_t, 32768> nearest{};  // palette index of each 5-5-5 colour; -1 unknown
    std::vector<uint8_t> shown;            // indices of the frame written last, rows top-down
    std::vector<uint8_t> pending;          // indices of the frame waiting for its delay
    int pendingMs = -1;                    // its time; -1 when none waits
    int pendingCs = 0;                     // its time in whole centiseconds as written
    bool wroteFrame = false;               // the first frame is written whole
    std::vector<uint8_t> out;              // the file so far
    GifFileType* gif = nullptr;            // writes into out; null after a failure
};

}  // namespace tinta
