// The language screen (screen 5) of flags.
#pragma once

namespace tinta {

class GameObject;
struct SceneContext;

GameObject& BuildLanguageScreen(SceneContext& context);

}  // namespace tinta
