/*
 * Chooses the camera's viewport once, at Awake, so a later change of the flag has no effect here.
 */
#include "settings/CameraRect.h"

#include "platform/Camera.h"
#include "settings/FixIphoneXCamera.h"

namespace tinta {

void CameraRect::Awake() {
    if (!camera) return;
    camera->viewport = FixIphoneXCamera::pomerioKameru ? LetterboxedBand : FullScreenBand;
}

}  // namespace tinta
