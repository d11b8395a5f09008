// Registers the builders of the app's three scenes under their build indices.
#pragma once

#include "core/SceneIndices.h"

namespace tinta {

class Engine;

void RegisterScenes(Engine& engine);

}  // namespace tinta
