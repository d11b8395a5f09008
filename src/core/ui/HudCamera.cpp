/*
 * Builds two cameras with the same position and half height that split the layers between them.
 * The backdrop camera has the lower depth and supplies the clear colour; the HUD camera draws
 * later and only it gets the 9:16 fit.
 */
#include "core/ui/HudCamera.h"

#include "core/ui/FixIphoneXCamera.h"
#include "core/ui/ScenePrefabs.h"
#include "platform/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace tinta {

Camera& MakeHudCamera(Engine& engine, std::string name) {
    GameObject& object = engine.Scenes().CreateObject(std::move(name));
    object.SetLocalPosition({HudCentreX, 0, -10});
    auto& camera = object.AddComponent<Camera>();
    camera.orthographicSize = HudHalfHeight;
    camera.depth = 1;  // over the paint plane's camera
    // Clearing here would wipe out the backdrop and the paint plane already drawn beneath.
    camera.clearColorBuffer = false;
    camera.cullingMask = ~((1u << PaintPlaneLayer) | (1u << BackdropLayer));
    object.AddComponent<FixIphoneXCamera>();
    return camera;
}

Camera& MakeBackdropCamera(Engine& engine, std::string name, Color clearColor) {
    GameObject& object = engine.Scenes().CreateObject(std::move(name));
    object.SetLocalPosition({HudCentreX, 0, -10});
    auto& camera = object.AddComponent<Camera>();
    camera.orthographicSize = HudHalfHeight;
    camera.depth = -1;
    camera.clearColor = clearColor;
    camera.cullingMask = 1u << BackdropLayer;
    return camera;
}

}  // namespace tinta
