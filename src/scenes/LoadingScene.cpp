#include "scenes/LoadingScene.h"

#include "core/LoaderScena.h"
#include "core/text/xmlParserLoadingScene.h"
#include "core/ui/HudCamera.h"
#include "core/ui/ScenePrefabs.h"
#include "platform/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {

void BuildLoadingScene(Engine& engine) {
    Camera& camera = MakeHudCamera(engine, "HudCamera");
    camera.clearColorBuffer = true;
    camera.clearColor = {0.93f, 0.9f, 1.0f, 1};
    GameObject& root = engine.Scenes().CreateObject("LoaderScena");
    MakeSprite(engine, &root, "Logo", "UI/logo", Hud(0, 0.6f), {2.6f, 2.6f}, layers::Content);
    MakeSprite(engine, &root, "Hint", "UI/hint_tap", Hud(0, -2.2f), {1.4f, 1.4f}, layers::Content);
    GameObject& caption = MakeTextSlot(engine, &root, "Caption", Hud(0, -1.0f), 0.42f,
                                       {0.24f, 0.17f, 0.37f, 1}, layers::Content);
    root.AddComponent<xmlParserLoadingScene>().Tekstovi = caption.GetComponent<TextMesh>();
    root.AddComponent<LoaderScena>();
}

}  // namespace tinta
