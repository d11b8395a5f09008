#pragma once

namespace tinta {

class PictureImportFlow;
struct SceneContext;

// The hidden import preview and the always-active object that feeds it files.
PictureImportFlow& BuildPictureImport(SceneContext& context);

}  // namespace tinta
