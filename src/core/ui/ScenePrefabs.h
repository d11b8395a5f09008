// Small shared pieces of scene content: sprites, round buttons with their press animation, corner
// decorations, screen and dialog roots placed in the HUD world.
#pragma once

#include <string>

#include "core/ui/CornerFit.h"
#include "core/ui/Theme.h"
#include "platform/Math.h"

namespace tinta {

class Camera;
class DialogsControl;
class Engine;
class GameObject;
class ScreensControl;
class xmlParser;

// The HUD world: centred at x = 100, 10 units high on every screen.
inline constexpr float HudCentreX = 100;
inline constexpr float HudHalfHeight = 5;
inline constexpr float HudReferenceHalfWidth = HudHalfHeight * 9 / 16;  // for the 9:16 reference screen

// Sorting layers, back to front.
namespace layers {
inline constexpr int Background = 0;
inline constexpr int Content = 1;
inline constexpr int Buttons = 2;
inline constexpr int DialogShade = 10;
inline constexpr int Dialog = 11;
inline constexpr int DialogButtons = 12;
}  // namespace layers

// What the builders of the main scene's screens and dialogs share.
struct SceneContext {
    Engine& engine;
    Camera* hudCamera = nullptr;
    ScreensControl* screensControl = nullptr;
    DialogsControl* dialogsControl = nullptr;
    xmlParser* xml = nullptr;  // binds the screens' text objects to their text slots
};

// A point of the HUD world given relative to its centre.
inline Vec3 Hud(float x, float y) {
    return {HudCentreX + x, y, 0};
}
// The same, in front of the dialog shade: where the buttons of dialogs sit, so rays reach them first.
inline Vec3 HudFront(float x, float y) {
    return {HudCentreX + x, y, -1};
}

struct SpriteDesc {
    std::string name{};           // object name
    std::string texture{};        // resource path of the art
    Vec3 position{};              // world position of the sprite's pivot
    Vec2 size{1, 1};              // world units
    int layer = layers::Content;  // sorting layer
    int order = 0;                // sorting order within the layer
};
GameObject& MakeSprite(Engine& engine, GameObject* parent, const SpriteDesc& desc);

struct RectDesc {
    std::string name{};           // object name
    Color tint = theme::White;    // the rectangle's colour
    Vec3 position{};              // world centre
    Vec2 size{1, 1};              // world units
    int layer = layers::Content;  // sorting layer
    int order = 0;                // sorting order within the layer
};
GameObject& MakeRect(Engine& engine, GameObject* parent, const RectDesc& desc);

struct RoundButtonDesc {
    std::string name{};           // object name, carried by the collider the members test
    std::string icon{};           // resource path of the icon on the round button art
    Vec3 position{};              // world centre
    float diameter = 0.95f;       // world units
    int layer = layers::Buttons;  // sorting layer
};
// A round button: its collider carries the name the members test; it shrinks while pressed.
GameObject& MakeRoundButton(Engine& engine, GameObject* parent, const RoundButtonDesc& desc);

// A screen: a root at the world origin (its content sits in the HUD world), hidden until shown.
GameObject& MakeScreenRoot(Engine& engine, std::string name);
// A full-screen background, wide enough for landscape screens too.
GameObject& MakeScreenBackground(Engine& engine, GameObject& screen, Color tint);

// A round button of a full screen's header, beside the title: "BackButton" at side −1, "HomeButton"
// at side 1 and the like.
GameObject& MakeHeaderButton(Engine& engine, GameObject& screen, std::string name, std::string icon,
                             float side);

enum class ScreenCorner { TopLeft, TopRight, BottomLeft, BottomRight };
struct CornerDesc {
    float size = 1.3f;            // world units of the square corner art
    int layer = layers::Content;  // sorting layer
    int order = 0;                // sorting order within the layer
    // Pinned: the pivot on the art's outer corner, on the reference screen's corner, so the corner
    // fit can move it to the screen's edge whole. Otherwise centred just inside that corner.
    bool pinned = true;
};
// The corner decoration coska_goreLevo, coska_goreDesno, coska_doleLevo or coska_doleDesno.
GameObject& MakeCorner(Engine& engine, GameObject& parent, ScreenCorner corner, const CornerDesc& desc);
// All four, in that order.
CornerDecorations MakeCorners(Engine& engine, GameObject& screen, const CornerDesc& desc);

// The bars beside the fitted layout, shaded with tint while the parent is shown, as a shade of the
// layout itself shades it.
GameObject& MakeShadeBeside(Engine& engine, GameObject& parent, std::string name, Color tint);

// A dialog: a hidden root with a shade over the screen and the bars beside it, and a card of the
// given size.
GameObject& MakeDialogRoot(Engine& engine, std::string name, Vec2 cardSize);

}  // namespace tinta
