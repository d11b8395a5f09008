// Blend-mode compositing of whole runs of pixels. The mode is chosen once per run: separable modes
// mix each pixel through an 8-bit table, the others four pixels at a time in float vectors.
#pragma once

#include <cstdint>

#include "platform/render/BlendMode.h"

namespace tinta {

class SpanBlender {
public:
    explicit SpanBlender(BlendMode mode);

    // Composites count source pixels (straight RGBA8, alpha = coverage) onto as many straight-alpha
    // RGBA8 destination pixels, in place. Over opaque pixels the mixed colour is laid on with the
    // source alpha; translucent ones take the exact compositing formula. With opaqueTint (r, g, b, a
    // in 1/256) the source is opaque pixels under those factors, as Straighten would pass them.
    void Blend(uint8_t* destination, const uint8_t* source, int count,
               const uint16_t* opaqueTint = nullptr) const;

    // The source form Blend takes from premultiplied pixels multiplied by tint factors (r, g, b, a
    // in 1/256); opaque when every alpha is 255.
    static void Straighten(const uint8_t* premultiplied, uint8_t* straight, int count, bool opaque,
                           const uint16_t tint[4]);

private:
    BlendMode mode;
    const uint8_t* table = nullptr;  // separable modes: B(b, s) for every pair of 8-bit channels
};

}  // namespace tinta
