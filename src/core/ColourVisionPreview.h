// The colour-vision preview: the screen as a child with a colour-vision deficiency sees it. Kept in
// the preferences; the stored colouring is never touched, only the screen frame.
#pragma once

#include "platform/render/ColourVision.h"

namespace tinta {

class Engine;

// The preview on screen now: the renderer's, or the stored one where nothing renders.
ColourVision ShownColourVision(Engine& engine);
// The stored preview ("normal" when absent or unknown).
ColourVision StoredColourVision(Engine& engine);
// Shows vision on the screen; store keeps it for the next start.
void ShowColourVision(Engine& engine, ColourVision vision, bool store);

}  // namespace tinta
