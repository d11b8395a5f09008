// A shade strip on show (a base tinted with the colour to shade, lightened towards white on the left
// and darkened towards black on the right) together with its off-screen image for sampling.
#pragma once

#include "platform/Math.h"

namespace tinta {

class Engine;
class GameObject;
class ShadeStrip;
class SpriteRenderer;

struct ShadeStripPlace {
    Vec3 centre{};       // world position of the strip on show
    Vec2 size{};         // world units
    int layer = 0;       // sorting layer of the strip on show
    int order = 0;       // sorting order of its base; the overlays lie one above
    Vec3 imageCentre{};  // world position of the off-screen copy, out of every other camera's view
};

struct ShadeStripParts {
    SpriteRenderer& gradient;  // the base on show: tint it with the colour to shade
    ShadeStrip& strip;         // draws the image
};

ShadeStripParts BuildShadeStrip(Engine& engine, GameObject& parent, const ShadeStripPlace& place);

}  // namespace tinta
