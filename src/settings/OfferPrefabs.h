// Scene pieces the offers of the other app share: the mint download pill of the banner and of the
// full-screen offer.
#pragma once

#include <string>

#include "core/ui/ScenePrefabs.h"

namespace tinta {

// The pill named `name` centred at `position`, its label bound to text slot `slot`.
GameObject& MakeDownloadPill(SceneContext& context, GameObject& parent, std::string name, Vec3 position,
                             int slot);

}  // namespace tinta
