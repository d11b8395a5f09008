// The frames of an export kept up to date from the replay's changed rectangles, so a frame costs the
// pixels that changed rather than the page.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/PixelImage.h"

namespace tinta {

// rgba: width × height RGBA8 pixels, rows bottom-up, over white (a shading fill leaves texels partly
// transparent, and the page under them is white). Returns size × size opaque RGBA8, rows bottom-up,
// resampled bilinearly when the sizes differ: the frame the export shows of those pixels.
std::vector<uint8_t> TimeLapseFrame(std::span<const uint8_t> rgba, int width, int height, int size);

class TimeLapseFrames {
public:
    // width × height: the line art's pixels; size: the frame's edge.
    TimeLapseFrames(int width, int height, int size);

    // The frame with the replay's pixels (RGBA8, line-art size) brought in within changed. Where the
    // sizes differ by a power of two the changed part is resampled alone, exactly as the whole page
    // would be; otherwise the page is.
    const std::vector<uint8_t>& Update(std::span<const uint8_t> rgba, const PixelRect& changed);
    // The frame resampled from the whole page: what TimeLapseFrame gives.
    const std::vector<uint8_t>& Whole(std::span<const uint8_t> rgba);

private:
    int width = 0;               // pixels of the line art
    int height = 0;              // pixels of the line art
    int size = 0;                // pixels of a frame's edge
    std::vector<uint8_t> over;   // the replay over white at the line art's size
    std::vector<uint8_t> frame;  // size × size, rows bottom-up
};

}  // namespace tinta
