// The settings dialog (dialog 1).
#pragma once

namespace tinta {

class GameObject;
struct SceneContext;

GameObject& BuildSettingsDialog(SceneContext& context);

}  // namespace tinta
