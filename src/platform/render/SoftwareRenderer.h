// Draws the scene on the CPU: cameras in depth order (render targets first), each into its viewport,
// sprites, textured planes and text sorted by layer, order and distance. A frame in which nothing
// changed is skipped.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/render/ColourVision.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Texture.h"

namespace tinta {

class Camera;
class Drawable;

// A sprite or text as the last drawn screen frame shows it, for checks of the layout.
struct DrawnItem {
    const Drawable* drawable = nullptr;
    PixelRect shown;          // screen pixels, origin bottom-left: a sprite's rectangle, a text's ink
    PixelRect box;            // a text's box in screen pixels; empty without one
    int pixelSize = 0;        // a text's pixels per em as drawn
    int wantedPixelSize = 0;  // a text's pixels per em before it was fitted into its box
    float pixelsPerUnit = 0;  // a text's screen pixels per world unit, as its camera draws it
};

class SoftwareRenderer final : public FrameRenderer {
public:
    SoftwareRenderer();
    ~SoftwareRenderer() override;

    // Redraws every camera when something changed since the last frame.
    void RenderFrame(Engine& engine) override;
    // Draws one camera now into its target (the screen frame or its render target).
    void RenderCamera(Engine& engine, Camera& camera);

    // The screen frame: Rgba32, rows bottom-up, the engine's screen size.
    const Texture& Frame() const { return frame; }
    // Counts redrawn frames, so a window presents only new ones.
    uint64_t FrameVersion() const { return frameVersion; }
    bool WriteFramePng(const std::string& path) const;
    // Every sprite and text of the last drawn screen frame, in drawing order.
    const std::vector<DrawnItem>& DrawnItems() const { return drawnItems; }
    // Forces the next RenderFrame to draw.
    void Invalidate() { dirty = true; }
    // The screen frame as an eye with this colour vision sees it; render targets keep true colours.
    void SetColourVision(ColourVision vision);
    ColourVision GetColourVision() const { return vision.Vision(); }

    struct Impl;

private:
    std::unique_ptr<Impl> impl;
    Texture frame{1, 1};
    ColourVisionFilter vision;
    uint64_t frameVersion = 0;
    bool dirty = true;
    std::vector<DrawnItem> drawnItems;
};

// Installs a SoftwareRenderer as the engine's frame renderer and as its service.
SoftwareRenderer& InstallSoftwareRenderer(Engine& engine);

}  // namespace tinta
