/*
 * Selects between two fixed viewport bands by FixIphoneXCamera's static flag, so that fit must run
 * before this one.
 */
#include "core/ui/CameraRect.h"

#include "core/ui/FixIphoneXCamera.h"
#include "platform/scene/Camera.h"

namespace tinta {

void CameraRect::Awake() {
    Fit();
}

void CameraRect::OnScreenResize() {
    Fit();
}

void CameraRect::Fit() {
    if (!camera) return;
    camera->viewport = FixIphoneXCamera::pomerioKameru ? LetterboxedBand : FullScreenBand;
}

}  // namespace tinta
