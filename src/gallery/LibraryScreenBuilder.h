// The library screen (screen 0): background, header, the scrolling picture list and the tab bar.
#pragma once

namespace tinta {

class GameObject;
struct SceneContext;

GameObject& BuildLibraryScreen(SceneContext& context);

}  // namespace tinta
