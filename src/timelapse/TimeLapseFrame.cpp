/*
 * Blends RGBA pixels over white, as far as the shorter of the two buffers goes, and resamples the
 * result to a square frame.
 */
#include "timelapse/TimeLapseFrame.h"

#include <algorithm>

#include "paint/TextureFit.h"
#include "platform/render/Texture.h"

namespace tinta {

std::vector<uint8_t> TimeLapseFrame(std::span<const uint8_t> rgba, int width, int height, int size) {
    Texture frame(width, height);
    std::span<uint8_t> out = frame.Bytes();
    for (size_t i = 0; i + 3 < rgba.size() && i + 3 < out.size(); i += 4) {
        const int a = rgba[i + 3];
        // Adding 127 rounds to nearest: 100 at alpha 50 gives 225, not 224.
        for (size_t c = 0; c < 3; ++c)
            out[i + c] = static_cast<uint8_t>((rgba[i + c] * a + 255 * (255 - a) + 127) / 255);
        out[i + 3] = 255;
    }
    ResampleTo(frame, size, size);
    return {frame.Bytes().begin(), frame.Bytes().end()};
}

}  // namespace tinta
