// The PNG decode path on arbitrary bytes: whatever it accepts must be a whole image that survives an
// encode and a second decode unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

#include "platform/Log.h"
#include "platform/io/Png.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tinta::SetLogEnabled(false);
    const std::optional<tinta::DecodedImage> image = tinta::DecodePng(std::span(data, size));
    if (!image) return 0;
    const size_t pixels = size_t(image->width) * size_t(image->height);
    if (image->width <= 0 || image->height <= 0 || image->width > tinta::MaxPngEdge ||
        image->height > tinta::MaxPngEdge || (image->channels != 3 && image->channels != 4) ||
        image->bytes.size() != pixels * size_t(image->channels)) {
        std::abort();
    }
    // Round trips only for small images, which keep the executions fast.
    if (pixels > 256 * 256) return 0;
    const std::optional<tinta::DecodedImage> again =
        tinta::DecodePng(tinta::EncodePng(image->width, image->height, image->channels, image->bytes));
    if (!again || again->bytes != image->bytes) std::abort();
    return 0;
}
