// The clear-own-palette confirmation (dialog 8).
#pragma once

namespace tinta {

class GameObject;
struct SceneContext;

GameObject& BuildAreYouSureDialogResetColors(SceneContext& context);

}  // namespace tinta
