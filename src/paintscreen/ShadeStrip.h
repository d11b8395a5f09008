// The shade strip as one square image that a slider can sample: off-screen copies of the strip's
// sprites, drawn on demand by their own camera into a 1024 × 1024 render target. Before each drawing
// the copies take the tints of the sprites on show, so the image is the strip the user sees.
#pragma once

#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace tinta {

class Camera;
class SpriteRenderer;
class Texture;

class ShadeStrip : public Component {
public:
    static constexpr int ImageEdge = 1024;  // pixels of the render target's side

    struct Mirror {
        const SpriteRenderer* shown = nullptr;  // the sprite on the screen
        SpriteRenderer* copy = nullptr;         // its stretched copy in front of `camera`
    };

    Camera* camera = nullptr;        // kept disabled: drawing the target every frame would cost a lot
    std::shared_ptr<Texture> image;  // the render target
    std::vector<Mirror> mirrors;

    // Draws the image when a shown tint changed since the last drawing; nothing without a renderer.
    void Render();

private:
    bool drawn = false;
};

}  // namespace tinta
