/*
 * Builds the orthographic camera that draws the HUD over what the cameras of lower depth have
 * already drawn.
 */
#include "scenes/HudCamera.h"

#include "paint/PaintPlaneBuilder.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "scenes/ScenePrefabs.h"
#include "settings/FixIphoneXCamera.h"

namespace tinta {

Camera& MakeHudCamera(Engine& engine, std::string name) {
    GameObject& object = engine.Scenes().CreateObject(std::move(name));
    object.SetLocalPosition({HudCentreX, 0, -10});
    auto& camera = object.AddComponent<Camera>();
    camera.orthographicSize = HudHalfHeight;
    camera.depth = 1;  // over the paint plane's camera
    camera.clearColorBuffer = false;
    // All layer bits are set except the paint plane's, so the plane is left to its own camera.
    camera.cullingMask = ~(1u << PaintPlaneLayer);
    object.AddComponent<FixIphoneXCamera>();
    return camera;
}

}  // namespace tinta
