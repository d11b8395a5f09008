// The My works screen (screen 1): background, header, the scrolling list of works and the tab bar.
#pragma once

namespace tinta {

class GameObject;
struct SceneContext;

GameObject& BuildMyWorksScreen(SceneContext& context);

}  // namespace tinta
