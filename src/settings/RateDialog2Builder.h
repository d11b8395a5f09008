// The second rate prompt (dialog 4).
#pragma once

namespace tinta {

class GameObject;
struct SceneContext;

GameObject& BuildRateDialog2(SceneContext& context);

}  // namespace tinta
