// Panels drawn by code at the aspect they are shown: rounded cards and pills with a soft shadow, and
// the gallery's frame laid over a picture that rounds its corners into its card.
#pragma once

#include <memory>

#include "platform/Math.h"

namespace tinta {

class Texture;

struct PanelLook {
    int width = 256;    // texture pixels
    int height = 256;   // texture pixels
    float radius = 26;  // corner radius, pixels
    float margin = 10;  // pixels left around the panel for its shadow
    Color32 fill{255, 255, 255, 255};
    Color32 outline{0, 0, 0, 0};  // drawn inside the panel's edge
    float outlineWidth = 0;       // pixels
    float shadowAlpha = 0.28f;    // 0 … 1 at the shadow's core
    float shadowDrop = 5;         // pixels the shadow falls below the panel
    float shadowBlur = 8;         // pixels over which the shadow fades out
};

// Geometry of the square picture card, in pixels of its CardPixels texture.
inline constexpr int CardPixels = 256;
inline constexpr float CardMargin = 10;
inline constexpr float CardInset = 9;  // card border around the picture
// The picture's share of the card texture's edge.
inline constexpr float PictureShare = (CardPixels - 2 * (CardMargin + CardInset)) / float(CardPixels);

std::shared_ptr<const Texture> MakePanelTexture(const PanelLook& look);
// The square picture card (white, shadowed).
std::shared_ptr<const Texture> MakeCardTexture();
// Card-white where the card surrounds the picture; clear inside the picture's rounded window and
// outside the card.
std::shared_ptr<const Texture> MakeCardFrameTexture();

}  // namespace tinta
