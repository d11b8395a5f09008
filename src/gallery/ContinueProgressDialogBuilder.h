// The continue-progress dialog (dialog 9): continue the saved colouring or start over.
#pragma once

namespace tinta {

class GameObject;
struct SceneContext;

GameObject& BuildContinueProgressDialog(SceneContext& context);

}  // namespace tinta
