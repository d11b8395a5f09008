// The leaving rule of a screen without a component of its own (inspiration): its "BackButton" and the
// back key return to a given screen, or to the last main screen.
#pragma once

#include "core/ui/TouchButtonComponent.h"

namespace tinta {

class ReturnScreen : public TouchButtonComponent {
public:
    int returnScreen = -1;  // screen index; -1: the last main screen

    ReturnScreen();

protected:
    void BackAction() override;
};

}  // namespace tinta
