// A prompt card of its own, outside the dialogs control: shown by making it active, closed by its
// close button, its no answer and the back key, while it marks a dialog as open and holds the gallery
// lists under it still.
#pragma once

#include <functional>

#include "core/ui/TouchButtonComponent.h"

namespace tinta {

class CardPrompt : public TouchButtonComponent {
protected:
    struct AnswerNames {
        const char* close = "";  // object names of the card's buttons
        const char* no = "";
        const char* yes = "";
    };
    CardPrompt(AnswerNames names, std::function<void()> yes);

    void Show();
    // Hides the card, then lets the prompt forget what it showed.
    void BackAction() override;
    virtual void Closed() {}
};

}  // namespace tinta
