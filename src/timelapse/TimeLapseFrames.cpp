/*
 * Keeps an opaque copy of the replay at page size and a square frame resampled from it. Update
 * blends the changed rectangle into the copy and, where the scale allows, resamples just the
 * blocks around it; otherwise it resamples the whole copy. Whole rebuilds both buffers from the
 * given pixels, so later updates continue from there.
 */
#include "timelapse/TimeLapseFrames.h"

#include <algorithm>
#include <bit>

#include "paint/TextureFit.h"
#include "platform/render/Texture.h"

namespace tinta {

namespace {

// A shading fill leaves texels partly transparent; the page under them is white.
void OverWhite(std::span<const uint8_t> rgba, std::vector<uint8_t>& out, int width, const PixelRect& rect) {
    for (int y = rect.y0; y < rect.y1; ++y) {
        const size_t row = static_cast<size_t>(y) * width;
        for (size_t i = (row + rect.x0) * 4; i < (row + rect.x1) * 4; i += 4) {
            const int a = rgba[i + 3];
            // Opaque pixels need no blending. For the others, adding 127 rounds the division to
            // nearest, and alpha 0 gives pure white.
            if (a == 255) {
                std::copy_n(rgba.begin() + static_cast<ptrdiff_t>(i), 4,
                            out.begin() + static_cast<ptrdiff_t>(i));
                continue;
            }
            for (size_t c = 0; c < 3; ++c)
                out[i + c] = static_cast<uint8_t>((rgba[i + c] * a + 255 * (255 - a) + 127) / 255);
            out[i + 3] = 255;
        }
    }
}

}  // namespace

std::vector<uint8_t> TimeLapseFrame(std::span<const uint8_t> rgba, int width, int height, int size) {
    std::vector<uint8_t> over(rgba.size());
    OverWhite(rgba, over, width, {0, 0, width, height});
    Texture frame(width, height);
    std::copy(over.begin(), over.end(), frame.Bytes().begin());
    ResampleTo(frame, size, size);
    return {frame.Bytes().begin(), frame.Bytes().end()};
}

TimeLapseFrames::TimeLapseFrames(int width, int height, int size)
    : width(width),
      height(height),
      size(size),
      over(static_cast<size_t>(width) * height * 4, 255),
      frame(static_cast<size_t>(size) * size * 4, 255) {}

// Refreshing over as well keeps it in step with frame; a later Update would otherwise resample old
// pixels around its change.
const std::vector<uint8_t>& TimeLapseFrames::Whole(std::span<const uint8_t> rgba) {
    frame = TimeLapseFrame(rgba, width, height, size);
    OverWhite(rgba, over, width, {0, 0, width, height});
    return frame;
}

const std::vector<uint8_t>& TimeLapseFrames::Update(std::span<const uint8_t> rgba, const PixelRect& changed) {
    const PixelRect rect = changed.Intersect({0, 0, width, height});
    if (rect.Empty()) return frame;
    OverWhite(rgba, over, width, rect);
    const bool square = width == height;
    // A page of 2048 and a frame of 512 give down 4, up 1; a page of 512 and a frame of 1024 give
    // down 1, up 2.
    const int down = square && width >= size ? width / size : 1;  // source pixels per frame pixel
    const int up = square && size >= width ? size / width : 1;    // frame pixels per source pixel
    // The product catches inexact ratios: 1000 to 512 gives 1 and 1, and 512 is not 1000. A ratio
    // of 3 divides evenly but is no power of two, so it takes the whole page too.
    if (!square || down * size / up != width || !std::has_single_bit(static_cast<unsigned>(down * up))) {
        Texture page(width, height);
        std::copy(over.begin(), over.end(), page.Bytes().begin());
        ResampleTo(page, size, size);
        std::copy(page.Bytes().begin(), page.Bytes().end(), frame.begin());
        return frame;
    }
    // The frame pixels the change reaches (a bilinear sample reads one source pixel beyond), aligned to
    // whole source blocks, and around them the source pixels those samples read.
    auto lower = [&](int v, int limit) { return std::clamp((v - 1) / down * down, 0, limit); };
    // With down 4, a change over 10 to 13 becomes inner 8 to 16, then crop 4 to 20. The clamp
    // holds both at the page's edges.
    auto upper = [&](int v, int limit) { return std::clamp((v + 1 + down - 1) / down * down, 0, limit); };
    const PixelRect inner{lower(rect.x0, width), lower(rect.y0, height), upper(rect.x1, width),
                          upper(rect.y1, height)};
    // Crop is one step wider than inner so that samples at inner's border read their real
    // neighbours; the outer ring of the result is thrown away.
    const PixelRect crop{lower(inner.x0, width), lower(inner.y0, height), upper(inner.x1, width),
                         upper(inner.y1, height)};
    Texture part(crop.Width(), crop.Height());
    for (int y = crop.y0; y < crop.y1; ++y)
        std::copy_n(over.begin() + (static_cast<ptrdiff_t>(y) * width + crop.x0) * 4, crop.Width() * 4,
                    part.Bytes().begin() + static_cast<ptrdiff_t>(y - crop.y0) * crop.Width() * 4);
    // Dividing first loses nothing, because the crop's edges are multiples of down: 16 source
    // pixels at down 4 make 4 frame pixels.
    const int partWidth = crop.Width() / down * up;
    ResampleTo(part, partWidth, crop.Height() / down * up);
    const int fx0 = inner.x0 / down * up, fx1 = inner.x1 / down * up;
    for (int fy = inner.y0 / down * up; fy < inner.y1 / down * up; ++fy) {
        // Part begins at the crop, not at the page, so rows and columns are shifted by the crop's
        // origin. In the example above, frame column 2 is column 1 of part.
        const int py = fy - crop.y0 / down * up;
        std::copy_n(
            part.Bytes().begin() + (static_cast<ptrdiff_t>(py) * partWidth + fx0 - crop.x0 / down * up) * 4,
            (fx1 - fx0) * 4, frame.begin() + (static_cast<ptrdiff_t>(fy) * size + fx0) * 4);
    }
    return frame;
}

}  // namespace tinta
