// The filters screen (screen 11).
#pragma once

namespace tinta {

class GameObject;
struct SceneContext;

GameObject& BuildPhotoFiltersScreen(SceneContext& context);

}  // namespace tinta
