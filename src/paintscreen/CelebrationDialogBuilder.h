// The celebration of a finished picture (dialog 11).
#pragma once

namespace tinta {

class GameObject;
struct SceneContext;

GameObject& BuildCelebrationDialog(SceneContext& context);

}  // namespace tinta
