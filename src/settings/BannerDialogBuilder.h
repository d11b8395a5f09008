// The house-ad banner (dialog 10; no code opens it).
#pragma once

namespace tinta {

class GameObject;
struct SceneContext;

GameObject& BuildBannerDialog(SceneContext& context);

}  // namespace tinta
