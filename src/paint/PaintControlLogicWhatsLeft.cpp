// "What's left": once a picture is nearly done, the regions still white pulse under a ring, and the
// view moves to one of them in turn, zoomed in when it is too small to tap from where the view is.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/ui/HudCamera.h"
#include "paint/PaintControlLogic.h"
#include "paint/PlaneView.h"
#include "paint/WhitePixels.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"

namespace tinta {

namespace {

constexpr double GlideTime = 0.4;      // seconds the view takes to reach the region
constexpr double PulseTime = 2.4;      // seconds the rings show
constexpr double FadeTime = 0.4;       // of which the last fade out
constexpr double PulsePeriod = 0.8;    // seconds of one swell
constexpr float PulseSwell = 0.18f;    // of the ring's size
constexpr float TinyOnScreen = 48;     // screen pixels of a 960-pixel-high screen: too small to tap
constexpr float ZoomedOnScreen = 160;  // the size a tiny region is zoomed to
constexpr float MinRing = 44;          // screen pixels: a ring round a speck still shows
constexpr float MaxRing = 150;         // screen pixels: a ring round a large region stays a mark
constexpr size_t MaxRings = 64;        // more regions than this are shown by their first 64
constexpr int RingOrder = 5;           // in front of the plane

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

void PaintControlLogic::WatchRegionsLeft() {
    const std::shared_ptr<Texture> texture = PlaneTexture();
    if (!texture || !originalColors) {
        whatsLeftOffered = false;
        return;
    }
    if (texture.get() == whatsLeftTexture && texture->Version() == whatsLeftVersion) return;
    // Until the regions are labelled the button waits; it never holds up a frame.
    if (!originalColors->RegionsReady()) return;
    whatsLeftTexture = texture.get();
    whatsLeftVersion = texture->Version();
    regionsLeft = texture->Width() == originalColors->Width() && texture->BytesPerPixel() == 4
                      ? FindRegionsLeft(*originalColors, texture->Bytes())
                      : RegionsLeft{};
    const bool complete = CountNearWhitePixels(texture->Bytes(), texture->BytesPerPixel(),
                                               MaxWhitePixelsLeft) <= MaxWhitePixelsLeft;
    const int coloured = regionsLeft.counted - regionsLeft.countedLeft;
    whatsLeftOffered =
        !complete && !regionsLeft.regions.empty() &&
        static_cast<float>(coloured) >= NearlyDoneShare * static_cast<float>(regionsLeft.counted);
    if (whatsLeftOffered) PlaceMarks(*originalColors, texture->Bytes(), regionsLeft);
}

void PaintControlLogic::ShowWhatsLeft() {
    if (!whatsLeftOffered || regionsLeft.regions.empty()) return;
    const RegionLeft first = regionsLeft.regions[whatsLeftNext++ % regionsLeft.regions.size()];
    StartRoutine("WhatsLeftCor", WhatsLeftCor(first));
}

Vec3 PaintControlLogic::PlanePointOf(float x, float y) const {
    const auto* collider = plane ? plane->GetComponent<PlaneMeshCollider>() : nullptr;
    if (!collider || !originalColors) return {};
    const Vec3 world = collider->PointAt(
        {x / static_cast<float>(originalColors->Width()), y / static_cast<float>(originalColors->Height())});
    return world - plane->WorldPosition();
}

float PaintControlLogic::WorldPerScreenPixel() const {
    if (!rtCamera) return 0;
    return 2 * Zoom() / std::max(1.0f, rtCamera->PixelRect().height);
}

Routine PaintControlLogic::WhatsLeftCor(RegionLeft first) {
    if (!plane || !rtCamera || !originalColors) co_return;
    const float screenScale = static_cast<float>(GetEngine().ScreenHeight()) / 960;
    const float texelWorld = (PlanePointOf(1, 0) - PlanePointOf(0, 0)).x;
    auto onScreen = [&](const RegionLeft& r) {
        const float world = static_cast<float>(std::max(r.bounds.Width(), r.bounds.Height())) * texelWorld;
        return world / std::max(1e-6f, WorldPerScreenPixel());
    };

    // The view: zoomed in on a region too small to tap from the whole picture, else the whole picture
    // with every ring in it.
    const float fromZoom = Zoom();
    const Vec3 fromPan = plane->LocalPosition();
    const float whole = onScreen(first) * Zoom() / WholePictureZoom;
    float toZoom = WholePictureZoom;
    Vec3 toPan{0, 0, fromPan.z};
    if (whole < TinyOnScreen * screenScale) {
        toZoom =
            std::clamp(WholePictureZoom * whole / (ZoomedOnScreen * screenScale), MaxZoom, WholePictureZoom);
        const Vec3 centre = PlanePointOf(first.x + 0.5f, first.y + 0.5f);
        toPan = ClampPan({-centre.x, -centre.y, fromPan.z}, toZoom);
    }

    std::vector<RegionLeft> shown(regionsLeft.regions.begin(),
                                  regionsLeft.regions.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                    MaxRings, regionsLeft.regions.size())));
    while (pulseRings.size() < shown.size()) {
        GameObject& ring = plane->CreateChild("WhatsLeftRing");
        ring.SetLayer(PaintPlaneLayer);
        auto& sprite = ring.AddComponent<SpriteRenderer>(GetEngine().Assets().LoadTexture("UI/pulse_ring"));
        sprite.sortingOrder = RingOrder;
        pulseRings.push_back(&ring);
    }
    for (size_t i = 0; i < pulseRings.size(); ++i) pulseRings[i]->SetActive(i < shown.size());

    const double start = Time().time;
    for (double t = 0; t < PulseTime; t = Time().time - start) {
        const float glide = Smooth(static_cast<float>(t / GlideTime));
        rtCamera->orthographicSize = fromZoom + (toZoom - fromZoom) * glide;
        plane->SetLocalPosition(fromPan + (toPan - fromPan) * glide);
        SetUpCameraBlockColiders();
        const float swell =
            1 + PulseSwell * std::sin(static_cast<float>(2 * std::numbers::pi * t / PulsePeriod));
        const float fade = std::clamp(static_cast<float>((PulseTime - t) / FadeTime), 0.0f, 1.0f);
        const float minRing = MinRing * screenScale * WorldPerScreenPixel();
        const float maxRing = MaxRing * screenScale * WorldPerScreenPixel();
        for (size_t i = 0; i < shown.size(); ++i) {
            const RegionLeft& r = shown[i];
            const Vec3 at = PlanePointOf(r.x + 0.5f, r.y + 0.5f);
            const float across =
                std::hypot(static_cast<float>(r.bounds.Width()), static_cast<float>(r.bounds.Height()));
            const float ring = std::clamp(across * texelWorld * 1.15f, minRing, maxRing) * swell;
            pulseRings[i]->SetLocalPosition({at.x, at.y, 0});
            auto* sprite = pulseRings[i]->GetComponent<SpriteRenderer>();
            sprite->size = {ring, ring};
            sprite->tint = {1, 1, 1, fade};
        }
        co_await NextFrame();
    }
    for (GameObject* ring : pulseRings) ring->SetActive(false);
}

}  // namespace tinta
