// The My works screen (screen 1): header band with the settings and delete buttons, the scrolling
// list of works, the no-works text with its start-colouring button, the tab bar and the corners.
#pragma once

namespace tinta {

class GameObject;
struct SceneContext;

GameObject& BuildMyWorksScreen(SceneContext& context);

}  // namespace tinta
