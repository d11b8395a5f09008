/*
 * Keeps a three-byte-per-pixel copy of the strip's image and reads colours from it at the point
 * under a finger. Start must run first, since it creates the copy and reads the thumb's limits and
 * depth. PixelUnder never refreshes the copy, so CaptureSS has to follow a tint change before the
 * new colour can be read.
 */
#include "paintscreen/StripSlider.h"

#include <algorithm>

#include "paintscreen/PickRays.h"
#include "paintscreen/ShadeStrip.h"
#include "platform/Engine.h"
#include "platform/render/Texture.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace tinta {

StripSlider::StripSlider(float moveSpeed) : moveSpeed(moveSpeed) {}

StripSlider::~StripSlider() = default;

void StripSlider::Start() {
    // The limits are read once here, so moving levo or desno afterwards does not change them.
    if (levo) minX = levo->WorldPosition().x;
    if (desno) maxX = desno->WorldPosition().x;
    thumbZ = Object().WorldPosition().z;
    hitTex = std::make_unique<Texture>(ShadeStrip::ImageEdge, ShadeStrip::ImageEdge, TextureFormat::Rgb24);
    copiedVersion = 0;
    CaptureSS();
}

void StripSlider::CaptureSS() {
    // Drawing comes first, so a changed tint is in the image before its version is compared.
    if (strip) strip->Render();
    if (!hitTex || !myRenderTexture || myRenderTexture->Version() == copiedVersion) return;
    const Texture& source = *myRenderTexture;
    const int width = std::min(source.Width(), hitTex->Width());
    const int height = std::min(source.Height(), hitTex->Height());
    const int sourceBytes = source.BytesPerPixel();
    const auto from = source.Bytes();
    auto to = hitTex->Bytes();
    for (int y = 0; y < height; ++y) {
        // Each side steps by its own row length: with 1024 pixels a row, a four-byte source
        // advances 4096 bytes and the copy 3072. Only the first three bytes of a pixel are taken.
        const uint8_t* in = from.data() + static_cast<size_t>(y) * source.Width() * sourceBytes;
        uint8_t* out = to.data() + static_cast<size_t>(y) * hitTex->Width() * 3;
        for (int x = 0; x < width; ++x, in += sourceBytes, out += 3)
            out[0] = in[0], out[1] = in[1], out[2] = in[2];
    }
    hitTex->Apply();
    copiedVersion = source.Version();
}

std::string StripSlider::RaycastFunct2DCamera(Vec2 screen) const {
    return NameUnder(GetEngine(), mainCam, screen);
}

Vec2 StripSlider::RaycastFunctCameraCord(Vec2 screen) const {
    return TextureCoordUnder(GetEngine(), mainCam, screen);
}

Color StripSlider::PixelUnder(Vec2 screen) const {
    if (!hitTex) return {};
    return PixelAtCoord(*hitTex, RaycastFunctCameraCord(screen));
}

Vec3 StripSlider::FingerWorld(Vec2 screen) const {
    if (!mainCam) return {};
    return mainCam->ScreenToWorldPoint({screen.x, screen.y, pickrays::ScreenPointDepth});
}

// Covers the fraction moveSpeed of the remaining distance per call: at 0.25, from 0 towards 4, it
// reaches 1, then 1.75. The limits minX and maxX are not applied here.
void StripSlider::EaseThumbTowards(float targetX) {
    Vec3 p = Object().WorldPosition();
    p.x += (targetX - p.x) * moveSpeed;
    p.z = thumbZ;
    Object().SetWorldPosition(p);
}

}  // namespace tinta
