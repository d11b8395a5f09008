#include "scenes/Scenes.h"

#include "core/ProcessValues.h"
#include "platform/Engine.h"
#include "scenes/FirstScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainScene.h"

namespace tinta {

void RegisterScenes(Engine& engine) {
    // A new engine is a new run of the app: its process-wide values start afresh.
    ProcessValues::ResetAll();
    AddShellStateReporter(engine);
    engine.Scenes().RegisterScene(FirstSceneIndex, BuildFirstScene);
    engine.Scenes().RegisterScene(MainSceneIndex, BuildMainScene);
    engine.Scenes().RegisterScene(LoadingSceneIndex, BuildLoadingScene);
}

}  // namespace tinta
