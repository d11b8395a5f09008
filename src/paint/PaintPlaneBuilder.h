// Builds the paint plane's objects: rtCamera (which draws the plane and zooms), mainCam (fixed, for
// touch world points), the plane "PaintPlaneCol" with its texture and collider, the two blockers
// and the PaintControlLogic component wired to them.
#pragma once

#include "platform/Math.h"

namespace tinta {

class Camera;
class Engine;
class GameObject;
class PaintControlLogic;
class PaintScreenHooks;
class PaintSession;

// Names of the pipette's buttons, which the palette's builder gives and the touch logic lets through.
namespace pipettenames {
inline constexpr const char* Button = "PipetaGO";
inline constexpr const char* Cancel = "CancelButton";
inline constexpr const char* Done = "DoneButton";
}  // namespace pipettenames

// What the paint screen around the plane provides.
struct PaintPlaneSlots {
    Camera* hudCamera = nullptr;
    GameObject* pipetaButton = nullptr;           // "PipetaGO"
    GameObject* pipeta = nullptr;                 // the pipette tool with "CancelButton", "DoneButton"
    GameObject* pipetaKrug = nullptr;             // the circle; children 2 and 3 show the colour
    GameObject* tutorialSwipeGoreDole = nullptr;  // hidden by the undo tutorial step
    PaintSession* session = nullptr;
    PaintScreenHooks* paintScreen = nullptr;
};

// The square of the screen the picture is shown in, centred in the band the HUD is drawn in (a
// viewport, the whole screen or its letterbox band): the paint screen leaves it the space between
// its header and palette, as high as the 9:16 band is wide, and never wider than the band.
Rect PaintViewport(int screenWidth, int screenHeight, Rect hudBand);

// parent may be nullptr (the objects are then roots); the plane sits at the world origin either way
// when the parent does.
PaintControlLogic& BuildPaintPlane(Engine& engine, GameObject* parent, const PaintPlaneSlots& slots);

}  // namespace tinta
