// The library screen (screen 0): header band with the settings button and the title, the scrolling
// grid of picture boxes, the tab bar and the corner decorations.
#pragma once

namespace tinta {

class GameObject;
struct SceneContext;

GameObject& BuildLibraryScreen(SceneContext& context);

}  // namespace tinta
