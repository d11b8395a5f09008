// An orthographic camera looking along +z, drawing into a viewport rectangle of the screen or of a
// render target.
#pragma once

#include <cstdint>

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace tinta {

class Texture;

struct Ray {
    Vec3 origin{};
    Vec3 direction{0, 0, 1};  // unit length
};

class Camera : public Component {
public:
    float orthographicSize = 5;    // half the visible height, world units
    Rect viewport{0, 0, 1, 1};     // fractions of the target
    float depth = 0;               // cameras draw in increasing depth
    bool clearColorBuffer = true;  // clear the viewport before drawing
    Color clearColor{1, 1, 1, 1};
    uint32_t cullingMask = ~0u;        // layers this camera draws (bit = 1 << layer)
    float nearClip = 0.3f;             // world units in front of the camera
    float farClip = 1000;              // world units in front of the camera
    Texture* targetTexture = nullptr;  // render target; nullptr draws to the screen

    // Target size in pixels (the screen, or the render target).
    Vec2 TargetSize() const;
    // The viewport in target pixels.
    Rect PixelRect() const;
    float Aspect() const;
    bool Draws(int layer) const { return (cullingMask >> layer) & 1u; }

    // screen.z is the distance along the camera's forward axis.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // z of the result is the distance along the forward axis.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The ray starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;
    // Whether a point of the screen lies outside what this camera draws (on the bars beside a fitted
    // layout): a touch there touches none of its objects, even those its world has there.
    bool BesideView(Vec2 screen) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tinta
