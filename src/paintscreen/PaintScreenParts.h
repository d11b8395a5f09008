// Internal to the paint screen's builder: the pieces it assembles, each filling its PaintScreen slots.
#pragma once

#include "platform/Math.h"

namespace tinta {

class Engine;
class GameObject;
class PaintScreen;
class xmlParser;

namespace paintlayout {
inline constexpr float HeaderY = 3.9f;          // HUD y of the header buttons' row
inline constexpr float HeaderButton = 0.78f;    // diameter
inline constexpr float PaletteAnchorY = 1.65f;  // puts the pens' row at y -3.85 while the panel is down
inline constexpr float TopRowY = 0.95f;         // palette rows, local y inside the palette group
inline constexpr float DotsY = -0.82f;
inline constexpr float SmallButton = 0.6f;
}  // namespace paintlayout

// The palette group (testZaAnim) with the three holders and their pages, the navigation, the
// pipette, the footer and the shade panel.
GameObject& BuildPalette(Engine& engine, GameObject& parent, PaintScreen& screen);
// The mode chooser under ColorPaletteChooserWrap, inside the palette group.
void BuildModeChooser(Engine& engine, GameObject& palette, PaintScreen& screen, xmlParser* xml);
// The tutorial's hint objects and caption, all hidden.
void BuildTutorialOverlay(Engine& engine, GameObject& root, PaintScreen& screen);

}  // namespace tinta
