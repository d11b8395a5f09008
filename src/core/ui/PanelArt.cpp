/*
 * Computes rounded panels pixel by pixel from signed distances, negative inside a shape and
 * positive outside. Coverage turns a distance into an antialiased opacity, the texture makers
 * combine such opacities into a colour, and Paint writes the result into a new texture.
 * MakeCardTexture and MakeCardFrameTexture share the card's size, margin and radius, so the frame
 * lies exactly over the card.
 */
#include "core/ui/PanelArt.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Texture.h"

namespace tinta {

namespace {

constexpr float CardRadius = 26;  // pixels
constexpr float PictureRadius = 18;

// Signed distance from (x, y) to a rounded rectangle with the given half extents, centred at (cx, cy).
float RoundedDistance(float x, float y, float cx, float cy, float halfWidth, float halfHeight, float radius) {
    // With half extents of 118 and radius 26, a point on the right edge at mid-height has qx = 26
    // and qy = -92, giving 26 + 0 - 26 = 0; the centre gives -118.
    const float qx = std::abs(x - cx) - (halfWidth - radius);
    const float qy = std::abs(y - cy) - (halfHeight - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Coverage(float distance) {
    // The edge fades over one pixel: distance -0.5 is opaque, 0 is half covered and 0.5 is clear.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

uint8_t Mix(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(std::lround(a + (b - a) * t));
}

template <class PixelOf>
std::shared_ptr<const Texture> Paint(int width, int height, PixelOf pixelOf) {
    auto texture = std::make_shared<Texture>(width, height);
    std::span<uint8_t> bytes = texture->Bytes();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Samples at pixel centres, so the shapes stay symmetrical about the texture's middle.
            const Color32 c = pixelOf(x + 0.5f, y + 0.5f);
            uint8_t* p = &bytes[(size_t(y) * width + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    texture->Apply();
    return texture;
}

}  // namespace

std::shared_ptr<const Texture> MakePanelTexture(const PanelLook& look) {
    const float cx = look.width / 2.0f;
    const float cy = look.height / 2.0f;
    const float halfWidth = cx - look.margin;
    const float halfHeight = cy - look.margin;
    // Limited to the shorter half extent, so an oversized radius gives a pill with fully round
    // ends.
    const float radius = std::min({look.radius, halfWidth, halfHeight});
    return Paint(look.width, look.height, [&](float x, float y) {
        const float distance = RoundedDistance(x, y, cx, cy, halfWidth, halfHeight, radius);
        const float panel = Coverage(distance);
        // Rows run bottom-up, so a shadow that falls down sits at a lower y.
        const float shadowDistance =
            RoundedDistance(x, y + look.shadowDrop, cx, cy, halfWidth - 2, halfHeight - 2, radius);
        // Full strength up to 2 px inside the shadow's shape, gone shadowBlur - 2 px outside it.
        // By default it reaches 9 px below the panel, just within the 10 px margin; a larger blur
        // or drop needs a larger margin. The blur must be above zero because it divides.
        const float shadow =
            look.shadowAlpha * std::clamp(1 - (shadowDistance + 2) / look.shadowBlur, 0.0f, 1.0f);
        // The panel lies over the shadow: opacities 0.5 and 0.28 combine to 0.64, of which the
        // panel's share is about 78%.
        const float alpha = panel + shadow * (1 - panel);
        // Also keeps the division by alpha below from meeting zero.
        if (alpha <= 0) return Color32{};
        // Despite its name this is 1 in the fill and 0 in the outline: with a 4 px outline, a
        // point 10 px deep takes the fill colour and one 1 px deep the outline's.
        const float ring = look.outlineWidth > 0 ? Coverage(distance + look.outlineWidth) : 1;
        Color32 body{Mix(look.outline.r, look.fill.r, ring), Mix(look.outline.g, look.fill.g, ring),
                     Mix(look.outline.b, look.fill.b, ring), 255};
        // Where only the shadow shows, the colour is the shadow's dark plum.
        const float share = panel / alpha;
        const Color32 shadowColour{40, 28, 60, 255};
        return Color32{Mix(shadowColour.r, body.r, share), Mix(shadowColour.g, body.g, share),
                       Mix(shadowColour.b, body.b, share), ToByte(alpha)};
    });
}

std::shared_ptr<const Texture> MakeCardTexture() {
    PanelLook look;
    look.width = look.height = CardPixels;
    look.radius = CardRadius;
    look.margin = CardMargin;
    return MakePanelTexture(look);
}

std::shared_ptr<const Texture> MakeCardFrameTexture() {
    constexpr float centre = CardPixels / 2.0f;
    constexpr float cardHalf = centre - CardMargin;
    constexpr float pictureHalf = cardHalf - CardInset;
    return Paint(CardPixels, CardPixels, [&](float x, float y) {
        const float card = Coverage(RoundedDistance(x, y, centre, centre, cardHalf, cardHalf, CardRadius));
        const float window =
            Coverage(RoundedDistance(x, y, centre, centre, pictureHalf, pictureHalf, PictureRadius));
        // The window's half extent is 128 - 10 - 9 = 109 px, the same as the picture's; white
        // stays opaque in its rounded-off corners and hides the square corners of the picture
        // underneath.
        return Color32{255, 255, 255, ToByte(card * (1 - window))};
    });
}

}  // namespace tinta
