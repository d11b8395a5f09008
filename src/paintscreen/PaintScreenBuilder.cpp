#include "paintscreen/PaintScreenBuilder.h"

#include <memory>

#include "core/DialogsControl.h"
#include "core/ScreensControl.h"
#include "core/ShellPaintSession.h"
#include "core/ui/ScenePrefabs.h"
#include "paint/PaintControlLogic.h"
#include "paint/PaintPlaneBuilder.h"
#include "paintscreen/PaintScreen.h"
#include "paintscreen/PaintScreenParts.h"
#include "paintscreen/PaletteColors.h"
#include "paintscreen/ShadeSliderBuilder.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace tinta {

namespace {

using namespace paintlayout;

constexpr float CornerSize = 0.7f;
// The shade strip on the shade panel, beside the colour preview and left of the down arrow.
constexpr Vec3 ShadeStripOffset{0.05f, 0, 0};
constexpr Vec2 ShadeStripSize{3.5f, 0.3f};

// The corners are pinned to the screen's edges; their pivot on the outer corner keeps them whole.
GameObject& MakeCorner(Engine& engine, GameObject& parent, const char* name, const char* art, float side,
                       float vertical, int layer, int order) {
    GameObject& corner =
        MakeSprite(engine, &parent, name, art, Hud(side * HudReferenceHalfWidth, vertical * HudHalfHeight),
                   {CornerSize, CornerSize}, layer, order);
    corner.GetComponent<SpriteRenderer>()->pivot = {side < 0 ? 0.0f : 1.0f, vertical < 0 ? 0.0f : 1.0f};
    return corner;
}

void BuildHeader(Engine& engine, GameObject& holder, PaintScreen& screen) {
    MakeRect(engine, &holder, "HeaderBar", Cream, Hud(0, 3.95f), {HudHalfHeight * 4, 2.3f},
             layers::Background);
    MakeRect(engine, &holder, "HeaderEdge", {0.91f, 0.86f, 0.96f, 1}, Hud(0, 2.83f),
             {HudHalfHeight * 4, 0.05f}, layers::Background, 1);
    // Back and share keep to the screen's edges; the others stay round the centre.
    struct HeaderEntry {
        const char* name;
        const char* icon;
        float x;
    };
    const HeaderEntry entries[] = {
        {"BackButton", "UI/icon_back", -2.19f},     {"UndoButton", "UI/icon_undo", -1.46f},
        {"RedoButton", "UI/icon_redo", -0.73f},     {"ResetButton", "UI/icon_reset", 0},
        {"MusicButton", "UI/icon_music_on", 0.73f}, {"SettingsButton", "UI/icon_settings", 1.46f},
        {"ShareButton", "UI/icon_share", 2.19f}};
    for (const HeaderEntry& entry : entries) {
        GameObject& button = MakeRoundButton(engine, &holder, entry.name, entry.icon, Hud(entry.x, HeaderY),
                                             HeaderButton, layers::Buttons);
        if (std::string(entry.name) == "BackButton") screen.headerButtons[0] = &button;
        if (std::string(entry.name) == "ShareButton") screen.headerButtons[1] = &button;
        if (std::string(entry.name) != "MusicButton") continue;
        screen.musicOnOff[0] = button.FindDescendant("Icon");
        screen.musicOnOff[1] =
            &MakeSprite(engine, &button, "IconOff", "UI/icon_music_off", Hud(entry.x, HeaderY),
                        {HeaderButton * 0.8f, HeaderButton * 0.8f}, layers::Buttons, 1);
    }
    screen.coska_goreLevo =
        &MakeCorner(engine, holder, "coska_goreLevo", "UI/corner_top_left", -1, 1, layers::Background, 2);
    screen.coska_goreDesno =
        &MakeCorner(engine, holder, "coska_goreDesno", "UI/corner_top_right", 1, 1, layers::Background, 2);
}

}  // namespace

GameObject& BuildPaintScreen(SceneContext& context) {
    Engine& engine = context.engine;
    GameObject& root = MakeScreenRoot(engine, "PaintScreen");
    auto& screen = root.AddComponent<PaintScreen>();
    screen.HudCamera = context.hudCamera;
    screen.screenControl = context.screensControl;
    screen.dialogCon = context.dialogsControl;
    screen.xml = context.xml;
    const auto standard = StandardColors();
    const auto shades = ShadeColors();
    screen.penColors.assign(standard.begin(), standard.end());
    screen.shadesColors.assign(shades.begin(), shades.end());

    GameObject& headerHolder = root.CreateChild("HeaderHolder");
    screen.pozicijaHoldera = &headerHolder;
    BuildHeader(engine, headerHolder, screen);

    GameObject& paletteHolder = root.CreateChild("PaletteHolder");
    screen.pozicijaHoldera2 = &paletteHolder;
    GameObject& palette = BuildPalette(engine, paletteHolder, screen);
    BuildModeChooser(engine, palette, screen, screen.xml);
    screen.coska_doleLevo =
        &MakeCorner(engine, root, "coska_doleLevo", "UI/corner_bottom_left", -1, -1, layers::Buttons, 5);
    screen.coska_doleDesno =
        &MakeCorner(engine, root, "coska_doleDesno", "UI/corner_bottom_right", 1, -1, layers::Buttons, 5);
    BuildTutorialOverlay(engine, root, screen);

    PaintPlaneSlots slots;
    slots.hudCamera = context.hudCamera;
    slots.pipetaButton = screen.pipetaGO;
    slots.pipeta = root.FindDescendant("Pipeta");
    slots.pipetaKrug = root.FindDescendant("PipetaKrug");
    slots.tutorialSwipeGoreDole = screen.TutorialSwipeGoreDole;
    slots.paintScreen = &screen;
    if (ScreensControl* control = context.screensControl) {
        control->paintSession = std::make_unique<ShellPaintSession>(*control);
        slots.session = control->paintSession.get();
        control->paintScreen = &screen;
    }
    if (context.dialogsControl) context.dialogsControl->paintScreen = &screen;
    PaintControlLogic& logic = BuildPaintPlane(engine, &root, slots);
    screen.paintControl = &logic;
    if (context.screensControl) context.screensControl->paintControl = &logic;
    BuildShadeSlider(
        engine, screen,
        {screen.footerObject->WorldPosition() + ShadeStripOffset, ShadeStripSize, layers::Background, 4});
    return root;
}

}  // namespace tinta
