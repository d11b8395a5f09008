// The about screen (screen 9) with the credits.
#pragma once

namespace tinta {

class GameObject;
struct SceneContext;

GameObject& BuildAboutAppScreen(SceneContext& context);

}  // namespace tinta
