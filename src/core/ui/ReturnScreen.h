// The leaving rule of the screens without a component of their own (inspiration, tutorial): their
// "BackButton" and the back key return to a given screen, or to the last main screen.
#pragma once

#include "core/ui/TouchButtonComponent.h"

namespace tinta {

class ReturnScreen : public TouchButtonComponent {
public:
    int returnScreen = -1;        // screen index; -1: the last main screen
    bool reopenSettings = false;  // reached from the settings dialog: show it again

    ReturnScreen();

protected:
    void BackAction() override;
};

}  // namespace tinta
