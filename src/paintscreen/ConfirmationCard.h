// The look of the paint part's yes/no confirmations: a card with a title, a question, a close button
// and the two answers, each text bound to its slot of the text tables.
#pragma once

#include "core/ScreensControl.h"
#include "core/ui/TouchComponentWiring.h"
#include "paintscreen/PaintScreen.h"

namespace tinta {

// Text slots of the card's texts.
struct ConfirmationSlots {
    int title = 0;     // "Are you sure?"
    int question = 0;  // what is about to happen
    int yes = 0;       // the yes answer's label
    int no = 0;        // the no answer's label
};

// The dialog root named objectName, holding buttons::Close, buttons::Yes and buttons::No.
GameObject& BuildConfirmationCard(SceneContext& context, const char* objectName,
                                  const ConfirmationSlots& slots);

// The confirmation with its component T, which acts on the paint screen.
template <class T>
GameObject& BuildConfirmation(SceneContext& context, const char* objectName, const ConfirmationSlots& slots) {
    GameObject& dialog = BuildConfirmationCard(context, objectName, slots);
    auto& component = AddTouchComponent<T>(dialog, context);
    // The paint screen is built before the dialogs.
    if (context.screensControl)
        if (GameObject* paint = context.screensControl->screens[screens::Paint])
            component.paintScreen = paint->GetComponent<PaintScreen>();
    return dialog;
}

}  // namespace tinta
