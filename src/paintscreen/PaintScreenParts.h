// Internal to the paint screen's builder: the pieces it assembles, each filling its PaintScreen slots.
#pragma once

#include <string_view>

#include "platform/Math.h"

namespace tinta {

class Engine;
class GameObject;
class PaintScreen;
class xmlParser;

namespace paintlayout {
inline constexpr float HeaderY = 3.9f;          // HUD y of the header buttons' row
inline constexpr float HeaderButton = 0.7f;     // diameter; seven fit the row 0.73 apart
inline constexpr float PaletteAnchorY = 1.65f;  // puts the pens' row at y -3.85 while the panel is down
inline constexpr float TopRowY = 0.95f;         // palette rows, local y inside the palette group
inline constexpr float DotsY = -0.82f;
inline constexpr float SmallButton = 0.6f;
}  // namespace paintlayout

// Names the builders give and the screen's buttons and swipes test.
namespace paintnames {
inline constexpr const char* PipetaGO = "PipetaGO";
inline constexpr const char* DoneButton = "DoneButton";  // on the pipette's tool
inline constexpr const char* CancelButton = "CancelButton";
inline constexpr const char* BackButton = "BackButton";
inline constexpr const char* MusicButton = "MusicButton";
inline constexpr std::string_view PenPrefix = "Pen";        // followed by the pen's index
inline constexpr std::string_view PalletPrefix = "Pallet";  // a palette page, followed by its number
inline constexpr const char* SettingsButton = "SettingsButton";
inline constexpr const char* LeftArrowButton = "LeftArrowButton";
inline constexpr const char* RightArrowButton = "RightArrowButton";
inline constexpr const char* UndoButton = "UndoButton";
inline constexpr const char* RedoButton = "RedoButton";
inline constexpr const char* ResetButton = "ResetButton";
inline constexpr const char* ShareButton = "ShareButton";
inline constexpr const char* MyPalleteButton = "MyPalleteButton";  // the mode chooser's three modes
inline constexpr const char* ShadesButton = "ShadesButton";
inline constexpr const char* StandardButton = "StandardButton";
// Their labels beside them take a click as well; the builder names each label after its button.
inline constexpr const char* MyPalleteLabel = "MyPalleteButtonLabel";
inline constexpr const char* ShadesLabel = "ShadesButtonLabel";
inline constexpr const char* StandardLabel = "StandardButtonLabel";
inline constexpr const char* ColorPaletteChooserWrap = "ColorPaletteChooserWrap";
inline constexpr const char* ColorShadeArrowDown = "color_shade_arrow_down";  // lowers the shade panel
inline constexpr const char* ButtonSetColor = "ButtonSetColor";               // the colour picker's confirm
// Tool buttons the table knows that this scene does not build.
inline constexpr const char* BucketButton = "BucketButton";
inline constexpr const char* BrushButton = "BrushButton";
inline constexpr const char* EraseButton = "EraseButton";
inline constexpr const char* PatternButton = "PatternButton";
inline constexpr const char* WatterColorButton = "WatterColorButton";
inline constexpr const char* StickerButton = "StickerButton";
}  // namespace paintnames

// The palette group (testZaAnim) with the three holders and their pages, the navigation, the
// pipette, the footer and the shade panel.
GameObject& BuildPalette(Engine& engine, GameObject& parent, PaintScreen& screen);
// The mode chooser under ColorPaletteChooserWrap, inside the palette group.
void BuildModeChooser(Engine& engine, GameObject& palette, PaintScreen& screen, xmlParser* xml);
// The tutorial's hint objects and caption, all hidden.
void BuildTutorialOverlay(Engine& engine, GameObject& root, PaintScreen& screen);

}  // namespace tinta
