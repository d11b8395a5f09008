// The pill button of every screen and dialog: a rounded body, an optional icon at its left cap and a
// label; its collider carries its name and it shrinks while pressed.
#pragma once

#include <string>

#include "core/ui/ScenePrefabs.h"

namespace tinta {

class TextMesh;

// The three looks of the pill, each with its own body art and label.
enum class PillStyle {
    Dialog,   // button_pill art sliced so its caps stay round at any length, tinted; plum label
    Screen,   // button_pill art stretched to the size; white caption, icon and caption a little raised
    Gallery,  // a panel drawn at the size, filled and rimmed in plum; plum label of one size
};

struct PillDesc {
    std::string name{};                   // object name, carried by the collider
    Vec3 position{};                      // world centre
    Vec2 size{1.95f, 0.8f};               // world units
    PillStyle style = PillStyle::Dialog;  // which look
    Color fill = theme::White;            // tint of the art, or the drawn panel's fill
    std::string icon{};                   // resource path of the icon at the left cap; empty: none
    int layer = layers::DialogButtons;    // sorting layer
    xmlParser* xml = nullptr;             // the tables that fill the label; none: the caller fills it
    int slot = -1;                        // the label's text slot in those tables; < 0: unbound
};

struct Pill {
    GameObject& button;
    TextMesh& label;
};
Pill MakePill(Engine& engine, GameObject* parent, const PillDesc& desc);

}  // namespace tinta
