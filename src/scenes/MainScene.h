// Scene 1: the switchers, every screen in its slot (0 … 11) and every dialog in its slot (0 … 10).
#pragma once

namespace tinta {

class Engine;

void BuildMainScene(Engine& engine);

}  // namespace tinta
