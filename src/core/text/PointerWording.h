// Gesture texts in the words of the pointer the user has: a mouse user reads of clicks, the wheel and
// dragging where a touch user reads of taps, pinches and swipes.
#pragma once

namespace tinta {

enum class TextId : int;

// The mouse wording of a touch gesture text when mouse is set; any other text as it is.
TextId ForPointer(TextId touchText, bool mouse);

}  // namespace tinta
