// The about screen (screen 9): the about text on a card, the music credits with their links, and
// the rate, website and privacy buttons.
#pragma once

namespace tinta {

class GameObject;
struct SceneContext;

GameObject& BuildAboutAppScreen(SceneContext& context);

}  // namespace tinta
