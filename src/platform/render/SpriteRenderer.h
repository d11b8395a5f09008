// A textured (or plain) rectangle in the x-y plane of its object, tinted, sorted and optionally
// composited with a blend mode.
#pragma once

#include <memory>
#include <optional>

#include "platform/Math.h"
#include "platform/render/BlendMode.h"
#include "platform/render/Drawable.h"

namespace tinta {

class Texture;

class SpriteRenderer : public Drawable {
public:
    std::shared_ptr<const Texture> texture;  // nullptr draws a plain rectangle in the tint
    Rect uv{0, 0, 1, 1};                     // region of the texture, texture coordinates (v up)
    Vec2 size{1, 1};                         // world units at scale 1
    Vec2 pivot{0.5f, 0.5f};                  // point of the rectangle at the object's position, 0 … 1
    Color tint{1, 1, 1, 1};                  // multiplies the texture
    float fillAmount = 1;                    // share of the width drawn from the left, 0 … 1
    std::optional<BlendMode> blendMode;      // composite with this mode instead of plain alpha
    float opacity = 1;                       // multiplies the alpha, 0 … 1

    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<const Texture> texture, Vec2 size = {1, 1})
        : texture(std::move(texture)), size(size) {}

    // The rectangle in world units (x, y of the lower-left corner), fill not applied.
    Rect WorldRect() const;
};

}  // namespace tinta
