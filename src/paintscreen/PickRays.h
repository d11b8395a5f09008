// The two ray casts the colour wheel and the shade sliders share: which object lies under a finger,
// and where on a textured plane it points.
#pragma once

#include <string>

#include "platform/Math.h"

namespace tinta {

class Camera;
class Engine;
class Texture;

namespace pickrays {
inline constexpr float NameRayLength = 30;        // world units
inline constexpr float CoordRayLength = 100;      // world units
inline constexpr float ScreenPointDepth = 4.71f;  // along the camera's forward axis
}  // namespace pickrays

// The name of the first object hit through the screen point, or "" (also without a camera).
std::string NameUnder(Engine& engine, const Camera* camera, Vec2 screen);

// The texture coordinate of the first textured plane hit through the screen point, (0, 0) when none is.
// Box colliders carry no coordinate, so a thumb lying over its strip does not hide the strip.
Vec2 TextureCoordUnder(Engine& engine, const Camera* camera, Vec2 screen);

// The pixel (floor(u × width), floor(v × height)), clamped to the image.
Color PixelAtCoord(const Texture& texture, Vec2 uv);

}  // namespace tinta
