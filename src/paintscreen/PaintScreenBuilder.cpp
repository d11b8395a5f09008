#include "paintscreen/PaintScreenBuilder.h"

#include <memory>

#include "core/DialogsControl.h"
#include "core/ScreensControl.h"
#include "core/ShellPaintSession.h"
#include "core/ui/ScenePrefabs.h"
#include "core/ui/TouchComponentWiring.h"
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
    GameObject& corner = MakeSprite(engine, &parent,
                                    {.name = name,
                                     .texture = art,
                                     .position = Hud(side * HudReferenceHalfWidth, vertical * HudHalfHeight),
                                     .size = {CornerSize, CornerSize},
                                     .layer = layer,
                                     .order = order});
    corner.GetComponent<SpriteRenderer>()->pivot = {side < 0 ? 0.0f : 1.0f, vertical < 0 ? 0.0f : 1.0f};
    return corner;
}

void BuildHeader(Engine& engine, GameObject& holder, PaintScreen& screen) {
    MakeRect(engine, &holder,
             {.name = "HeaderBar",
              .tint = theme::Cream,
              .position = Hud(0, 3.95f),
              .size = {HudHalfHeight * 4, 2.3f},
              .layer = layers::Background});
    MakeRect(engine, &holder,
             {.name = "HeaderEdge",
              .tint = theme::Lilac,
              .position = Hud(0, 2.83f),
              .size = {HudHalfHeight * 4, 0.05f},
              .layer = layers::Background,
              .order = 1});
    // Back and share keep to the screen's edges; the others stay round the centre.
    struct HeaderEntry {
        const char* name;
        const char* icon;
        float x;
    };
    const HeaderEntry entries[] = {
        {"BackButton", "UI/icon_back", -2.19f},        {"UndoButton", "UI/icon_undo", -1.31f},
        {"ResetButton", "UI/icon_reset", -0.44f},      {"MusicButton", "UI/icon_music_on", 0.44f},
        {"SettingsButton", "UI/icon_settings", 1.31f}, {"ShareButton", "UI/icon_share", 2.19f}};
    for (const HeaderEntry& entry : entries) {
        GameObject& button = MakeRoundButton(engine, &holder,
                                             {.name = entry.name,
                                              .icon = entry.icon,
                                              .position = Hud(entry.x, HeaderY),
                                              .diameter = HeaderButton,
                                              .layer = layers::Buttons});
        if (std::string(entry.name) == "BackButton") screen.headerButtons[0] = &button;
        if (std::string(entry.name) == "ShareButton") screen.headerButtons[1] = &button;
        if (std::string(entry.name) != "MusicButton") continue;
        screen.musicOnOff[0] = button.FindDescendant("Icon");
        screen.musicOnOff[1] = &MakeSprite(engine, &button,
                                           {.name = "IconOff",
                                            .texture = "UI/icon_music_off",
                                            .position = Hud(entry.x, HeaderY),
                                            .size = {HeaderButton * 0.8f, HeaderButton * 0.8f},
                                            .layer = layers::Buttons,
                                            .order = 1});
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
    auto& screen = AddTouchComponent<PaintScreen>(root, context);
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
