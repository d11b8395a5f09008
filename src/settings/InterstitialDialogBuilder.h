// The house-ad dialog (dialog 0; no code opens it).
#pragma once

namespace tinta {

class GameObject;
struct SceneContext;

GameObject& BuildInterstitialDialog(SceneContext& context);

}  // namespace tinta
