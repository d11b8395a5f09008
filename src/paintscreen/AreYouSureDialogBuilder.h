// The reset-picture confirmation (dialog 2).
#pragma once

namespace tinta {

class GameObject;
struct SceneContext;

GameObject& BuildAreYouSureDialog(SceneContext& context);

}  // namespace tinta
