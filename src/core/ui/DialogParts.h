// Pieces of the prompt and settings dialogs drawn from the UI art at any size: a card whose round
// corners and dotted rim keep their shape however large it is, and pill buttons with an icon and a
// label.
#pragma once

#include <string>
#include <string_view>

#include "platform/Math.h"

namespace tinta {

class Engine;
class GameObject;
class TextMesh;
class xmlParser;

// Plum ink of the UI art, for texts on the cream card.
inline constexpr Color DialogInk{0.24f, 0.17f, 0.37f, 1};

// A nine-sliced card of the dialog panel art centred at `centre`.
GameObject& MakeDialogCard(Engine& engine, GameObject* parent, std::string name, Vec3 centre, Vec2 size,
                           int layer);

struct DialogPill {
    GameObject& button;
    TextMesh& label;
};

// A pill button named `name` (its collider carries the name), tinted, with an optional icon at its left
// and a label that the caller fills; it shrinks while pressed.
DialogPill MakeDialogPill(Engine& engine, GameObject* parent, std::string name, const std::string& icon,
                          Vec3 centre, Vec2 size, Color tint, int layer);

// The round close button in the top-right corner of a card of `cardSize` centred on the HUD.
GameObject& MakeDialogCloseButton(Engine& engine, GameObject* parent, std::string name, Vec2 cardSize);

// A label on a dialog card: plum, centred, wrapped at `wrapWidth` world units (0: no wrapping).
TextMesh& MakeDialogLabel(Engine& engine, GameObject* parent, std::string name, Vec3 position, float size,
                          float wrapWidth, int layer);

// The object of that name anywhere in the scene, hidden or not, or nullptr.
GameObject* FindInScene(Engine& engine, std::string_view name);

// Lets the main scene's text tables fill `text` as text slot `slot`; nothing without tables.
void BindTextSlot(xmlParser* tables, int slot, TextMesh& text);

// The hidden root of a prompt dialog: the shared shade with a nine-sliced card of `cardSize`.
GameObject& MakeCardDialogRoot(Engine& engine, std::string name, Vec2 cardSize);

}  // namespace tinta
