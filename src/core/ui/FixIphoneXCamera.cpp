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
    {"firstScreenWidth", FixIphoneXCamera::width},
    {"firstScreenHeight", FixIphoneXCamera::height},
    {"procitao", FixIphoneXCamera::procitao},
};

constexpr float ReferenceAspect = 0.5625f;  // 9:16
// Screens a little narrower than 9:16 are left alone: bars of a few pixels would look like a fault.
constexpr float LetterboxBelow = 0.55f;

float Aspect(int w, int h) {
    return h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 0;
}

float DecidingAspect(int currentWidth, int currentHeight) {
    return FixIphoneXCamera::procitao ? Aspect(FixIphoneXCamera::width, FixIphoneXCamera::height)
                                      : Aspect(currentWidth, currentHeight);
}

bool Letterboxes(float aspect) {
    return aspect > 0 && aspect <= LetterboxBelow;
}

Rect Band(float aspect) {
    if (!Letterboxes(aspect)) return {0, 0, 1, 1};
    const float r = aspect / ReferenceAspect;
    return {0, (1 - r) * 0.5f, 1, r};
}

}  // namespace

Rect FixIphoneXCamera::FittedViewport(int currentWidth, int currentHeight) {
    return Band(DecidingAspect(currentWidth, currentHeight));
}

void FixIphoneXCamera::Awake() {
    Engine& engine = GetEngine();
    engine.Prefs().DeleteKey(keys::PomerioKameru);
    if (!enableFix) return;
    const int currentWidth = engine.ScreenWidth();
    const int currentHeight = engine.ScreenHeight();
    const float a = DecidingAspect(currentWidth, currentHeight);
    if (!procitao) {
        procitao = true;
        width = currentWidth;
        height = currentHeight;
    }
    LogLine("windowaspect: " + std::to_string(a) + " width : " + std::to_string(currentWidth) +
            " height : " + std::to_string(currentHeight));
    if (!Letterboxes(a)) return;
    pomerioKameru = true;
    LogLine("pomerioKameru letter box");
    engine.Prefs().SetString(keys::PomerioKameru, keys::PomerioKameruValue);
    if (auto* camera = Object().GetComponent<Camera>()) camera->viewport = Band(a);
}

}  // namespace tinta
