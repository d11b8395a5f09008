// Scene pieces the filters and share screens share: the mat a finished picture is shown on.
#pragma once

#include "platform/Math.h"

namespace tinta {

class Engine;
class GameObject;

// A drop shadow and a white mat behind a square picture of the given edge, centred at position.
void MakePictureMat(Engine& engine, GameObject* parent, Vec3 position, float edge);

}  // namespace tinta
