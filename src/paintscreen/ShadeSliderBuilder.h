// The shade slider of the paint screen's shade panel: the strip tinted with the pen's colour, the
// thumb "color-shade-thumb-drag" with MoveSlider2, and the magnifier circle shown while dragging.
#pragma once

#include "platform/Math.h"

namespace tinta {

class Engine;
class MoveSlider2;
class PaintScreen;

struct ShadeSliderPlace {
    Vec3 centre{};  // world position of the strip's centre
    Vec2 size{};    // world units of the strip
    int layer = 0;  // sorting layer of the panel
    int order = 0;  // sorting order of the strip's base; thumb and magnifier lie above it
};

// Builds the slider on the screen's shade panel (`footerObject`), with the thumb and the magnifier
// in its `scroller`, and fills the screen's `color_shade_gradient`, `moveSlider2` and `krug`. The
// panel's `color_bg_active` becomes the large colour circle. Call it once the paint plane exists:
// the slider sets the engine's fill colour through `paintControl`.
MoveSlider2& BuildShadeSlider(Engine& engine, PaintScreen& screen, const ShadeSliderPlace& place);

}  // namespace tinta
