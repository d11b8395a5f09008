// Brings textures to the form the painting engine works on: four bytes per pixel, and the size of
// the prepared line art.
#pragma once

namespace tinta {

class Texture;

// Converts an RGB texture to RGBA (alpha 255); an RGBA texture stays as it is.
void ConvertToRgba(Texture& texture);

// Resamples the texture to width × height with bilinear filtering (pixel centres map linearly, edges
// clamped) and uploads it; a texture of that size stays as it is. The result is RGBA.
void ResampleTo(Texture& texture, int width, int height);

}  // namespace tinta
