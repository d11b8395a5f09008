// The low-memory notice (dialog 5, shown by the host's LowMemoryDialog message).
#pragma once

namespace tinta {

class GameObject;
struct SceneContext;

GameObject& BuildLowMemoDialog(SceneContext& context);

}  // namespace tinta
