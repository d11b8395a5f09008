#include "scenes/LoadingScene.h"

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "scenes/HudCamera.h"
#include "scenes/ScenePrefabs.h"
#include "shell/LoaderScena.h"

namespace tinta {

void BuildLoadingScene(Engine& engine) {
    Camera& camera = MakeHudCamera(engine, "HudCamera");
    camera.clearColorBuffer = true;
    camera.clearColor = {0.93f, 0.9f, 1.0f, 1};
    GameObject& root = engine.Scenes().CreateObject("LoaderScena");
    MakeSprite(engine, &root, "Logo", "UI/logo", Hud(0, 0.6f), {2.6f, 2.6f}, layers::Content);
    MakeSprite(engine, &root, "Hint", "UI/hint_tap", Hud(0, -2.2f), {1.4f, 1.4f}, layers::Content);
    root.AddComponent<LoaderScena>();
}

}  // namespace tinta
