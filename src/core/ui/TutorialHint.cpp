#include "core/ui/TutorialHint.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/GameTime.h"

namespace tinta {

namespace {

constexpr float Pi = 3.14159265f;
constexpr float PulseSeconds = 0.6f;
constexpr float PulseSwell = 0.35f;  // share the hand grows by at the height of a pulse

float SmoothStep(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3 - 2 * x);
}

// 0 at rest, 1 fully pressed: down over `in`, held until `hold`, up over `in` again.
float Press(float cycle, float in, float hold) {
    if (cycle < in) return SmoothStep(cycle / in);
    if (cycle < hold) return 1;
    return 1 - SmoothStep((cycle - hold) / in);
}

}  // namespace

void TutorialHint::ShowArtForPointer() {
    if (touchArt.empty() || mouseArt.empty()) return;
    auto* sprite = Object().GetComponent<SpriteRenderer>();
    if (!sprite) return;
    const std::string& art = GetInput().MouseOnly() ? mouseArt : touchArt;
    if (auto texture = Textures(GetEngine()).Get(art)) sprite->texture = std::move(texture);
}

void TutorialHint::OnEnable() {
    ShowArtForPointer();
    // The pose is taken fresh at each showing: the screen pins and mirrors some hints while hidden.
    basePosition = Object().LocalPosition();
    baseScale = Object().LocalScale();
    phase = 0;
    pulseLeft = 0;
    posed = true;
    Pose(0);
}

void TutorialHint::Update() {
    phase += Time().deltaTime;
    pulseLeft = std::max(0.0f, pulseLeft - static_cast<float>(Time().deltaTime));
    Pose(std::fmod(phase, period) / period);
}

void TutorialHint::Pulse() {
    pulseLeft = PulseSeconds;
}

void TutorialHint::OnDisable() {
    if (!posed) return;
    posed = false;
    Object().SetLocalPosition(basePosition);
    Object().SetLocalScale(baseScale);
    if (auto* sprite = Object().GetComponent<SpriteRenderer>()) sprite->opacity = 1;
}

void TutorialHint::Pose(float cycle) {
    float scale = 1, opacity = 1;
    Vec3 offset{};
    switch (gesture) {
        case HintGesture::Tap:
            scale = 1 - 0.14f * Press(cycle, 0.12f, 0.2f);
            break;
        case HintGesture::Hold:
            scale = 1 - 0.12f * Press(cycle, 0.1f, 0.8f);
            break;
        case HintGesture::Pinch:
            scale = 0.9f + 0.2f * (0.5f - 0.5f * std::cos(cycle * 2 * Pi));
            break;
        case HintGesture::Swipe:
            // Glide for most of the cycle, then fade out at the far end and start over.
            offset = direction * SmoothStep(cycle / 0.75f);
            opacity = 1 - SmoothStep((cycle - 0.75f) / 0.2f);
            opacity = std::min(opacity, SmoothStep(cycle / 0.1f));
            break;
    }
    if (pulseLeft > 0) {
        scale *= 1 + PulseSwell * std::sin(Pi * (1 - pulseLeft / PulseSeconds));
        opacity = 1;  // a swipe's hand may be fading out just then
    }
    Object().SetLocalPosition(basePosition + offset);
    Object().SetLocalScale(baseScale * scale);
    if (auto* sprite = Object().GetComponent<SpriteRenderer>()) sprite->opacity = opacity;
    GetEngine().MarkChanged();
}

}  // namespace tinta
