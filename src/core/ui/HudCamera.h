// The camera of the HUD world (centred at x = 100, 10 units high), which draws every layer but the
// paint plane's.
#pragma once

#include <string>

namespace tinta {

class Camera;
class Engine;

inline constexpr int PaintPlaneLayer = 8;  // the paint plane's render layer: drawn only by rtCamera

Camera& MakeHudCamera(Engine& engine, std::string name);

}  // namespace tinta
