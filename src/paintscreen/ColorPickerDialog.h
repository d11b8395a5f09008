// The colour-picker dialog (dialog 6): the wheel and the shade slider mix a colour that the paint
// screen's set-colour button stores in the own palette; the close button and the back key leave.
#pragma once

#include "core/ui/TouchButtonComponent.h"

namespace tinta {

class ColorPickerDialog : public TouchButtonComponent {
public:
    ColorPickerDialog();

protected:
    void BackAction() override;
};

}  // namespace tinta
