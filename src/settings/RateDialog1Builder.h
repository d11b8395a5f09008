// The first rate prompt (dialog 3; no code opens it).
#pragma once

namespace tinta {

class GameObject;
struct SceneContext;

GameObject& BuildRateDialog1(SceneContext& context);

}  // namespace tinta
