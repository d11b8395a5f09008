// The quit confirmation (dialog 7).
#pragma once

namespace tinta {

class GameObject;
struct SceneContext;

GameObject& BuildQuitDialog(SceneContext& context);

}  // namespace tinta
