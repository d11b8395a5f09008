// The paint screen (screen 3): the bars around the paint plane and the plane with its engine.
#pragma once

namespace tinta {

class GameObject;
struct SceneContext;

GameObject& BuildPaintScreen(SceneContext& context);

}  // namespace tinta
