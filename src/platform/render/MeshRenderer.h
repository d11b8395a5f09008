// A flat textured plane centred on its object in the local x-y plane (u with x, v with y), like
// PlaneMeshCollider; the paint plane draws through it.
#pragma once

#include <memory>

#include "platform/Math.h"
#include "platform/render/Drawable.h"

namespace tinta {

class Texture;

struct Material {
    std::shared_ptr<Texture> mainTexture;  // written in place by its owner, then Apply()'d
    Color color{1, 1, 1, 1};               // multiplies the texture
};

class MeshRenderer : public Drawable {
public:
    Vec2 size{10, 10};  // local units
    Material material;

    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Texture> mainTexture) {
        material.mainTexture = std::move(mainTexture);
    }

    // The plane in world units (x, y of the lower-left corner).
    Rect WorldRect() const;
};

}  // namespace tinta
