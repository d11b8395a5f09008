// The camera of the HUD world (centred at x = 100, 10 units high), fitted to the 9:16 layout, which
// draws every layer but the paint plane's and the backdrop's; and the backdrop camera, which fills
// the whole screen around it with the screens' backgrounds.
#pragma once

#include <string>

#include "platform/Math.h"

namespace tinta {

class Camera;
class Engine;

inline constexpr int PaintPlaneLayer = 8;  // the paint plane's render layer: drawn only by rtCamera
inline constexpr int BackdropLayer = 9;    // the screens' backgrounds: drawn only by the backdrop camera

Camera& MakeHudCamera(Engine& engine, std::string name);
// Under everything else; bars beside the fitted layout show the clear colour and the backgrounds.
Camera& MakeBackdropCamera(Engine& engine, std::string name, Color clearColor);

}  // namespace tinta
