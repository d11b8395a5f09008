#include "core/ui/CameraRect.h"

#include "core/ui/FixIphoneXCamera.h"
#include "platform/scene/Camera.h"

namespace tinta {

void CameraRect::Awake() {
    if (!camera) return;
    camera->viewport = FixIphoneXCamera::pomerioKameru ? LetterboxedBand : FullScreenBand;
}

}  // namespace tinta
