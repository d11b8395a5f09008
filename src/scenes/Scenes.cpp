#include "scenes/Scenes.h"

#include "platform/Engine.h"

namespace tinta {

// FIXME: the scene builders of the shell replace these empty scenes.
void RegisterScenes(Engine& engine) {
    for (int index : {FirstSceneIndex, MainSceneIndex, LoadingSceneIndex})
        engine.Scenes().RegisterScene(index, [](Engine&) {});
}

}  // namespace tinta
