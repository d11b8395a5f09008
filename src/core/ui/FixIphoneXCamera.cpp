/*
 * Turns the screen's aspect ratio into a viewport for the camera on the same object. Each enabled
 * fit also publishes its size and letterbox decision in static fields, which CameraRect reads, and
 * mirrors the decision in the preferences. FittedViewport runs the same calculation without
 * touching any of that state.
 */
#include "core/ui/FixIphoneXCamera.h"

#include <string>

#include "core/ProcessValues.h"
#include "core/StoredKeys.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace tinta {

namespace {

const ProcessValues::Registration registration{
    {"pomerioKameru", FixIphoneXCamera::pomerioKameru},
    {"fittedScreenWidth", FixIphoneXCamera::width},
    {"fittedScreenHeight", FixIphoneXCamera::height},
};

constexpr float ReferenceAspect = 0.5625f;  // 9:16
// Screens within a rounding margin of 9:16 are left alone: bars of a few pixels would look like a
// fault.
constexpr float LetterboxBelow = 0.55f;
constexpr float PillarboxAbove = 0.575f;

float Aspect(int w, int h) {
    return h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 0;
}

bool Letterboxes(float aspect) {
    // A height of zero yields aspect 0, which fails this test and the pillarbox one, so the full
    // screen is used.
    return aspect > 0 && aspect <= LetterboxBelow;
}

Rect Fitted(float aspect) {
    if (Letterboxes(aspect)) {
        // At 1080 x 2400 the aspect is 0.45, so r = 0.8 and the band starts at y = 0.1.
        const float r = aspect / ReferenceAspect;
        return {0, (1 - r) * 0.5f, 1, r};
    }
    if (aspect > PillarboxAbove) {
        // At 1536 x 2048 the aspect is 0.75, so c = 0.75 and the column starts at x = 0.125.
        const float c = ReferenceAspect / aspect;
        return {(1 - c) * 0.5f, 0, c, 1};
    }
    return {0, 0, 1, 1};
}

}  // namespace

Rect FixIphoneXCamera::FittedViewport(int screenWidth, int screenHeight) {
    return Fitted(Aspect(screenWidth, screenHeight));
}

void FixIphoneXCamera::Awake() {
    Fit();
}

void FixIphoneXCamera::OnScreenResize() {
    Fit();
}

void FixIphoneXCamera::Fit() {
    Engine& engine = GetEngine();
    // Removed before anything is decided, so a key from an earlier letterboxed fit cannot outlast
    // a change of screen size.
    engine.Prefs().DeleteKey(keys::PomerioKameru);
    if (!enableFix) return;
    width = engine.ScreenWidth();
    height = engine.ScreenHeight();
    const float a = Aspect(width, height);
    LogLine("windowaspect: " + std::to_string(a) + " width : " + std::to_string(width) +
            " height : " + std::to_string(height));
    pomerioKameru = Letterboxes(a);
    if (pomerioKameru) {
        LogLine("pomerioKameru letter box");
        engine.Prefs().SetString(keys::PomerioKameru, keys::PomerioKameruValue);
    }
    if (auto* camera = Object().GetComponent<Camera>()) camera->viewport = Fitted(a);
}

}  // namespace tinta
