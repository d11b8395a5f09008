// Scene 2: a loading picture shown while the main scene is rebuilt in the background.
#pragma once

namespace tinta {

class Engine;

void BuildLoadingScene(Engine& engine);

}  // namespace tinta
