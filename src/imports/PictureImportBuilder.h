#pragma once

namespace tinta {

class PictureImportFlow;
struct SceneContext;

// The hidden import preview and path prompt, and the always-active object that feeds them files.
PictureImportFlow& BuildPictureImport(SceneContext& context);

}  // namespace tinta
