/*
 * Assembles the paint screen's object tree and wires its parts to one another. BuildPaintScreen
 * adds the PaintScreen component to the root first, then hands it to one builder after another,
 * and each can store pointers to what it makes in it. The paint plane follows once those pointers
 * are there to be copied into its slots, and its PaintControlLogic is then handed back to the
 * screen and to ScreensControl. The shade strip comes last, placed from the footer object's
 * position. The order of the calls therefore matters: a step moved up would read pointers that are
 * not filled in yet.
 */
#include "paintscreen/PaintScreenBuilder.h"

#include <memory>

#include "core/DialogsControl.h"
#include "core/ScreensControl.h"
#include "core/ShellPaintSession.h"
#include "core/ui/ButtonNames.h"
#include "core/ui/Pill.h"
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

// The header's corners lie on its band, the bottom ones over the palette.
constexpr CornerDesc HeaderCorners{.size = 0.7f, .layer = layers::Background, .order = 2};
constexpr CornerDesc FooterCorners{.size = 0.7f, .layer = layers::Buttons, .order = 5};
// The shade strip on the shade panel, beside the colour preview and left of the down arrow.
constexpr Vec3 ShadeStripOffset{0.05f, 0, 0};
constexpr Vec2 ShadeStripSize{3.5f, 0.3f};

// Everything made here hangs under holder, so moving or hiding that one object carries the whole
// header along. The parts that are needed later are reached through the pointers stored in screen,
// not by searching the tree again.
void BuildHeader(Engine& engine, GameObject& holder, PaintScreen& screen) {
    // The width follows from the HUD height, not from the real screen width: four half heights are
    // twice the full height.
    MakeRect(engine, &holder,
             {.name = "HeaderBar",
              .tint = theme::Cream,
              .position = Hud(0, 3.95f),
              .size = {HudHalfHeight * 4, 2.3f},
              .layer = layers::Background});
    // A thin line along the bar's lower rim. The bar ends at 3.95 - 1.15 = 2.80 and the line
    // covers 2.805 to 2.855, so it lies inside the bar and needs the higher order to be drawn over
    // it.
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
    // The buttons stand 0.73 apart with reset in the middle, so the outermost sit at 3 * 0.73 =
    // 2.19 on either side. A further entry means spacing the whole row anew.
    const HeaderEntry entries[] = {{buttons::Back, "UI/icon_back", -2.19f},
                                   {PaintScreen::UndoButtonName, "UI/icon_undo", -1.46f},
                                   {PaintScreen::RedoButtonName, "UI/icon_redo", -0.73f},
                                   {PaintScreen::ResetButtonName, "UI/icon_reset", 0},
                                   {PaintScreen::MusicButtonName, "UI/icon_music_on", 0.73f},
                                   {buttons::Settings, "UI/icon_settings", 1.46f},
                                   {PaintScreen::ShareButtonName, "UI/icon_share", 2.19f}};
    for (const HeaderEntry& entry : entries) {
        GameObject& button = MakeRoundButton(engine, &holder,
                                             {.name = entry.name,
                                              .icon = entry.icon,
                                              .position = Hud(entry.x, HeaderY),
                                              .diameter = HeaderButton,
                                              .layer = layers::Buttons});
        // The names are C strings, so one side becomes a std::string to compare the text and not
        // the addresses. Slot 0 holds back and slot 1 holds share.
        if (std::string(entry.name) == buttons::Back) screen.headerButtons[0] = &button;
        if (std::string(entry.name) == PaintScreen::ShareButtonName) screen.headerButtons[1] = &button;
        // Only the music button goes on from here, as it alone needs a second icon.
        if (std::string(entry.name) != PaintScreen::MusicButtonName) continue;
        // Index 0 is the icon for music on, index 1 the one for music off. ToogleMusic passes the
        // pair on in this order.
        screen.musicOnOff[0] = button.FindDescendant("Icon");
        screen.musicOnOff[1] = &MakeSprite(engine, &button,
                                           {.name = "IconOff",
                                            .texture = "UI/icon_music_off",
                                            .position = Hud(entry.x, HeaderY),
                                            .size = {HeaderButton * 0.8f, HeaderButton * 0.8f},
                                            .layer = layers::Buttons,
                                            .order = 1});
    }
    const Pill whatsLeft = MakePill(engine, &holder,
                                    {.name = paintnames::WhatsLeftButton,
                                     .position = Hud(0, WhatsLeftY),
                                     .size = {2.9f, 0.58f},
                                     .style = PillStyle::Screen,
                                     .icon = "UI/icon_whats_left",
                                     .layer = layers::Buttons});
    screen.whatsLeftButton = &whatsLeft.button;
    screen.whatsLeftLabel = &whatsLeft.label;
    // The pill starts hidden; whatsLeftButton is the handle for showing it later.
    whatsLeft.button.SetActive(false);
    // The top corners are children of the holder and travel with the header, unlike the bottom
    // ones, which BuildPaintScreen hangs on the root.
    screen.coska_goreLevo = &MakeCorner(engine, holder, ScreenCorner::TopLeft, HeaderCorners);
    screen.coska_goreDesno = &MakeCorner(engine, holder, ScreenCorner::TopRight, HeaderCorners);
}

}  // namespace

GameObject& BuildPaintScreen(SceneContext& context) {
    Engine& engine = context.engine;
    GameObject& root = MakeScreenRoot(engine, "PaintScreen");
    // Added before anything else is built, because the builders below write their pointers into
    // this component.
    auto& screen = AddTouchComponent<PaintScreen>(root, context);
    screen.xml = context.xml;
    const auto standard = StandardColors();
    const auto shades = ShadeColors();
    // Both lists are filled before the palette builders receive the screen. The Standard and
    // Shades buttons later index them with the last open pen.
    screen.penColors.assign(standard.begin(), standard.end());
    screen.shadesColors.assign(shades.begin(), shades.end());

    GameObject& headerHolder = root.CreateChild("HeaderHolder");
    screen.pozicijaHoldera = &headerHolder;
    BuildHeader(engine, headerHolder, screen);

    GameObject& paletteHolder = root.CreateChild("PaletteHolder");
    screen.pozicijaHoldera2 = &paletteHolder;
    // The mode chooser becomes a part of the palette, so the palette has to exist first.
    GameObject& palette = BuildPalette(engine, paletteHolder, screen);
    BuildModeChooser(engine, palette, screen, screen.xml);
    // Parented to the root and not to paletteHolder, so the bottom corners stay in place when the
    // palette is moved.
    screen.coska_doleLevo = &MakeCorner(engine, root, ScreenCorner::BottomLeft, FooterCorners);
    screen.coska_doleDesno = &MakeCorner(engine, root, ScreenCorner::BottomRight, FooterCorners);
    BuildTutorialOverlay(engine, root, screen);

    // The slots copy pointers as they stand at this moment, and the two lookups by name find only
    // objects already in the tree. Filling them has to wait until the palette and the tutorial are
    // built.
    PaintPlaneSlots slots;
    slots.hudCamera = context.hudCamera;
    slots.pipetaButton = screen.pipetaGO;
    slots.pipeta = root.FindDescendant("Pipeta");
    slots.pipetaKrug = root.FindDescendant("PipetaKrug");
    slots.tutorialSwipeGoreDole = screen.TutorialSwipeGoreDole;
    slots.paintScreen = &screen;
    if (ScreensControl* control = context.screensControl) {
        // ScreensControl owns the session and the slots only borrow it. Building the screen again
        // replaces the former session and destroys it. Without a ScreensControl the slot keeps its
        // default.
        control->paintSession = std::make_unique<ShellPaintSession>(*control);
        slots.session = control->paintSession.get();
        control->paintScreen = &screen;
    }
    if (context.dialogsControl) context.dialogsControl->paintScreen = &screen;
    PaintControlLogic& logic = BuildPaintPlane(engine, &root, slots);
    // The button actions reach the paint logic through this pointer, which is null until here;
    // that is why they test it on each tap.
    screen.paintControl = &logic;
    if (context.screensControl) context.screensControl->paintControl = &logic;
    // footerObject is used without a test, so the builders above must have set it. The strip's
    // place is worked out from its world position once, at build time.
    BuildShadeSlider(
        engine, screen,
        {screen.footerObject->WorldPosition() + ShadeStripOffset, ShadeStripSize, layers::Background, 4});
    return root;
}

}  // namespace tinta
