// The share screen (screen 4).
#pragma once

namespace tinta {

class GameObject;
struct SceneContext;

GameObject& BuildShareScreen(SceneContext& context);

}  // namespace tinta
