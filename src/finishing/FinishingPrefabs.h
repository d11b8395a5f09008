// Scene pieces the filters and share screens share: corners pinned by their outer corner, pill
// buttons with an icon and a caption, captions bound to a text slot, a framed picture.
#pragma once

#include <string>

#include "platform/Math.h"

namespace tinta {

class Engine;
class GameObject;
class TextMesh;
class xmlParser;

inline constexpr Color InkColor{0.24f, 0.17f, 0.37f, 1};  // the plum of the UI art's outlines

// The corner decorations of MakeCorners, re-anchored at their outer corner on the screen's corner, so
// the corner fit can move them to the screen's edges without cutting them in half.
void PinCorners(GameObject& screen);

// A caption of the current language: bound to the text slot when a text service is given.
TextMesh& MakeCaption(Engine& engine, GameObject* parent, std::string name, Vec3 position, float size,
                      xmlParser* xml, int slot);

// A pill-shaped button with an icon at its left and a caption bound to a text slot.
GameObject& MakePillButton(Engine& engine, GameObject* parent, std::string name, const std::string& icon,
                           Vec3 position, Vec2 size, xmlParser* xml, int captionSlot);

// A drop shadow and a white mat behind a square picture of the given edge, centred at position.
void MakePictureMat(Engine& engine, GameObject* parent, Vec3 position, float edge);

}  // namespace tinta
