// The look of the paint part's yes/no confirmations: a card with a title, a question, a close button
// and the two answers, each text bound to its slot of the text tables.
#pragma once

namespace tinta {

class GameObject;
struct SceneContext;

struct ConfirmationSlots {
    int title = 0;     // "Are you sure?"
    int question = 0;  // what is about to happen
    int yes = 0;
    int no = 0;
};

// The dialog root named objectName, holding "CloseButton", "YesButton" and "NoButton".
GameObject& BuildConfirmationCard(SceneContext& context, const char* objectName,
                                  const ConfirmationSlots& slots);

}  // namespace tinta
