#include "paintscreen/PaintScreenBuilder.h"

#include <memory>

#include "paint/PaintControlLogic.h"
#include "paint/PaintPlaneBuilder.h"
#include "platform/GameObject.h"
#include "scenes/ScenePrefabs.h"
#include "shell/ScreensControl.h"
#include "shell/ShellPaintSession.h"

namespace tinta {

GameObject& BuildPaintScreen(SceneContext& context) {
    Engine& engine = context.engine;
    GameObject& screen = MakeScreenRoot(engine, "PaintScreen");
    // The bars sit above and below the plane's square; no background, the plane's camera draws there.
    constexpr Color Bar{1.0f, 0.97f, 0.9f, 1};
    MakeRect(engine, &screen, "TopBar", Bar, Hud(0, 3.95f), {HudHalfHeight * 4, 2.3f}, layers::Background);
    MakeRect(engine, &screen, "PaletteHolder", Bar, Hud(0, -3.95f), {HudHalfHeight * 4, 2.3f},
             layers::Background);
    MakeRoundButton(engine, &screen, "BackButton", "UI/icon_back", Hud(-2.0f, 4.15f), 0.95f, layers::Buttons);

    PaintPlaneSlots slots;
    slots.hudCamera = context.hudCamera;
    if (ScreensControl* control = context.screensControl) {
        control->paintSession = std::make_unique<ShellPaintSession>(*control);
        slots.session = control->paintSession.get();
    }
    PaintControlLogic& logic = BuildPaintPlane(engine, &screen, slots);
    if (context.screensControl) context.screensControl->paintControl = &logic;
    return screen;
}

}  // namespace tinta
