/*
 * Assembles the loading picture: two cameras, then one root object that is the parent of the logo,
 * the tap hint and the caption. The root also carries the scene's two components.
 */
#include "scenes/LoadingScene.h"

#include "core/LoaderScena.h"
#include "core/text/xmlParserLoadingScene.h"
#include "core/ui/HudCamera.h"
#include "core/ui/Label.h"
#include "core/ui/ScenePrefabs.h"
#include "platform/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextMesh.h"

namespace tinta {

void BuildLoadingScene(Engine& engine) {
    MakeBackdropCamera(engine, "BackgroundCamera", Color{0.93f, 0.9f, 1.0f, 1});
    MakeHudCamera(engine, "HudCamera");
    GameObject& root = engine.Scenes().CreateObject("LoaderScena");
    MakeSprite(engine, &root,
               {.name = "Logo",
                .texture = "UI/logo",
                .position = Hud(0, 0.6f),
                .size = {2.6f, 2.6f},
                .layer = layers::Content});
    MakeSprite(engine, &root,
               {.name = "Hint",
                .texture = "UI/hint_tap",
                .position = Hud(0, -2.2f),
                .size = {1.4f, 1.4f},
                .layer = layers::Content});
    // The right side of an assignment is evaluated first, so the caption exists before the parser
    // component is added and given its address.
    root.AddComponent<xmlParserLoadingScene>().Tekstovi =
        &MakeLabel(engine, &root, {.name = "Caption", .position = Hud(0, -1.0f), .size = 0.42f, .order = 0});
    // Added last, after the parser component it shares the root with.
    root.AddComponent<LoaderScena>();
}

}  // namespace tinta
