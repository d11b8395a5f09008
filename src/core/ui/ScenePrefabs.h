// Small shared pieces of scene content: sprites, buttons with their press animation, text slots,
// screen and dialog roots placed in the HUD world.
#pragma once

#include <string>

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

GameObject& MakeSprite(Engine& engine, GameObject* parent, std::string name, const std::string& texture,
                       Vec3 position, Vec2 size, int layer, int order = 0);
GameObject& MakeRect(Engine& engine, GameObject* parent, std::string name, Color tint, Vec3 position,
                     Vec2 size, int layer, int order = 0);
// A round button: its collider carries the name the members test; it shrinks while pressed.
GameObject& MakeRoundButton(Engine& engine, GameObject* parent, std::string name, const std::string& icon,
                            Vec3 position, float diameter, int layer);
GameObject& MakeTextSlot(Engine& engine, GameObject* parent, std::string name, Vec3 position, float size,
                         Color color, int layer);

// A screen: a root at the world origin (its content sits in the HUD world), hidden until shown.
GameObject& MakeScreenRoot(Engine& engine, std::string name);
// A full-screen background, wide enough for landscape screens too.
GameObject& MakeScreenBackground(Engine& engine, GameObject& screen, Color tint);
// The four corner decorations coska_goreLevo, coska_goreDesno, coska_doleLevo, coska_doleDesno.
void MakeCorners(Engine& engine, GameObject& screen);

// The header of the library and My works: the logo between "BackButton" (or none) and "SettingsButton".
void MakeGalleryHeader(Engine& engine, GameObject& screen, bool withBackButton);
// The tab bar of the library and My works: "LibraryButton" and "MyWorksButton"; the current tab sits
// raised on a highlight.
void MakeTabBar(Engine& engine, GameObject& screen, bool libraryCurrent);

// A dialog: a hidden root with a shade over the screen and a card of the given size.
GameObject& MakeDialogRoot(Engine& engine, std::string name, Vec2 cardSize);

}  // namespace tinta
