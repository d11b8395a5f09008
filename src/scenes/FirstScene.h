// Scene 0: the host bridge "Communication", the sound player "Sounds" (both survive every load) and
// the loading bar.
#pragma once

namespace tinta {

class Engine;

void BuildFirstScene(Engine& engine);

}  // namespace tinta
