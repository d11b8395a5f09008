// Separable bilinear scaling (a vertical pass into a row of source columns, then a horizontal pass)
// of a texture region onto a destination rectangle, producing only the pixels of a window.
#pragma once

#include "platform/Math.h"
#include "platform/render/PixelImage.h"

namespace tinta {

class Texture;

// uv: region of the texture in texture coordinates; dest: where that region lands, in pixels (may
// be fractional and larger than the window); window: the destination pixels wanted. The result is
// window-sized and premultiplied; pixel centres map linearly into the region, clamped at its edges.
PixelImage ScaleBilinear(const Texture& texture, Rect uv, Rect dest, PixelRect window);
// The same into an image whose buffer is reused when its size fits, so a changed texture does not
// cost a fresh allocation of megabytes.
void ScaleBilinear(const Texture& texture, Rect uv, Rect dest, PixelRect window, PixelImage& out);

// The part of the window whose pixels sample any of the texels; the others do not change with them.
PixelRect AffectedWindow(const Texture& texture, Rect uv, Rect dest, PixelRect window, PixelRect texels);

}  // namespace tinta
