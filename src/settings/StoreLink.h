// Opens the promoted app's store page with the system's link handler.
#pragma once

namespace tinta {

class Engine;

void OpenStoreLink(Engine& engine);

}  // namespace tinta
