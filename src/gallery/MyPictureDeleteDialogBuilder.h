#pragma once

namespace tinta {

class GameObject;
struct SceneContext;

// The hidden confirmation for deleting an own picture, with its MyPictureDeleteDialog.
GameObject& BuildMyPictureDeleteDialog(SceneContext& context);

}  // namespace tinta
