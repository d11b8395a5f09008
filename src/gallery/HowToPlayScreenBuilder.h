// "How to play" (screen 10): the tutorial's gestures as pages of pictures and short texts.
#pragma once

namespace tinta {

class GameObject;
struct SceneContext;

GameObject& BuildHowToPlayScreen(SceneContext& context);

}  // namespace tinta
