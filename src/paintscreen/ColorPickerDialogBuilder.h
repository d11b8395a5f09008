// The colour-picker dialog (dialog 6) with the colour wheel.
#pragma once

namespace tinta {

class GameObject;
struct SceneContext;

GameObject& BuildColorPickerDialog(SceneContext& context);

}  // namespace tinta
