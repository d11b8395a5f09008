/*
 * Swaps a touch text id for its mouse counterpart by scanning a fixed table of pairs.
 */
#include "core/text/PointerWording.h"

#include "core/text/TextIds.h"

namespace tinta {

TextId ForPointer(TextId touchText, bool mouse) {
    static constexpr struct {
        TextId touch, mouse;
    } Pairs[] = {
        {TextId::TutorialTap, TextId::TutorialClick},
        {TextId::TutorialPinch, TextId::TutorialWheel},
        {TextId::TutorialSwipeSideways, TextId::TutorialDragSideways},
        {TextId::TutorialSwipeUp, TextId::TutorialDragUp},
        {TextId::TutorialSwipeDown, TextId::TutorialDragDown},
        {TextId::TutorialHoldUndo, TextId::TutorialHoldUndoMouse},
        {TextId::TipTap, TextId::TipClick},
        {TextId::TipZoom, TextId::TipWheel},
        {TextId::TipPages, TextId::TipDragPages},
        {TextId::TipShades, TextId::TipDragShades},
        {TextId::TipUndo, TextId::TipClickUndo},
    };
    if (!mouse) return touchText;
    // Only the touch side is compared, so an id without a pair, or one already in mouse wording,
    // falls through unchanged: TipTap becomes TipClick, TipClick stays TipClick.
    for (const auto& pair : Pairs)
        if (pair.touch == touchText) return pair.mouse;
    return touchText;
}

}  // namespace tinta
